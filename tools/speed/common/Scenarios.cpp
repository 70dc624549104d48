/*
 * Drives a timed game through three fixed workloads. Each starts by giving the save a veteran's
 * progress on the title screen, and clears the recorded frames once its preparation is over, so
 * that the measurements cover only what follows. A scenario that doesn't get where it should
 * throws, rather than leave frames that measure something else.
 */
#include "speed/common/Scenarios.h"

#include "autoplay/AutoPlayer.h"
#include "autoplay/Veteran.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Ressources.h"
#include "game/core/save/Save.h"
#include "game/dungeon/Biomes.h"
#include "harness/PreparedRuns.h"

namespace qv::Scenarios {
namespace {

constexpr Milliseconds QUICK_PACE = 300ms;
constexpr Milliseconds TRANSITION = 1s;
// Large rather than infinite: damage still counts, but should not use it up within the measured
// time.
constexpr int ENDLESS_HEALTH = 99'999;

GameManager& OpenTitleAsVeteran(TimedGame& game)
{
    game.Wait(TRANSITION);
    GameManager& manager = *FindFirst<GameManager>();
    MakeVeteran(manager.Saved());
    return manager;
}

CurrentGameData CrowdedRun(const Ressources& kinds)
{
    std::vector<int> crowd;
    for (const EnemyTemplate* enemy : {&kinds.hellhound, &kinds.imp, &kinds.satyr, &kinds.demon, &kinds.frostSalamander,
                                       &kinds.wolfRider, &kinds.bheurHag, &kinds.blueWyrmling})
        crowd.push_back(Enemies::GetCatalogIndex(*enemy));
    CurrentGameData run = RunInFight(crowd, Biomes::VOLCANO);
    // Swords, bows and wands, with poison, bleeding and frost.
    run.powersCatalogIndexes = {4, 11, 16, 21, 23};
    run.health = run.maxHealth = ENDLESS_HEALTH;
    return run;
}

} // namespace

// The prepared run has to be in the save before ContinueGame, which picks it up from there.
void BusiestFight(TimedGame& game, Milliseconds duration)
{
    GameManager& manager = OpenTitleAsVeteran(game);
    manager.Saved().currentGameData = CrowdedRun(*manager.ressources);
    manager.ContinueGame(false);

    AutoPlayer player(game, {.pace = QUICK_PACE});
    if (!player.PlayUntil([&] { return manager.IsFightOn(); }, 1min))
        throw std::runtime_error("the fight did not begin");
    // The run sets only the hero's health. That of the enemies is raised on the live ones, so it
    // has to wait until the fight is on.
    for (EnemyController* enemy : manager.GetActiveEnemies())
        enemy->health = ENDLESS_HEALTH;
    // Drops the frames of the title and the way into the fight. The next frame then counts as not
    // visible, as TimedGame::Step does for the first in an empty list.
    game.frames.clear();
    player.PlayFor(duration);
}

void Menus(TimedGame& game)
{
    OpenTitleAsVeteran(game);
    game.frames.clear();
    for (int language = 0; language < std::ssize(Languages::CODES); ++language) {
        Locale::SetLocale(language);
        for (const char* button : {"skillsButton", "collectionButton", "achievementsButton", "statisticsButton",
                                   "showcaseButton", "creditsButton", "settingsButton"}) {
            game.Tap(button);
            // Moves the finger down by 0.4 of the canvas height, so that a screen that scrolls has
            // to do so.
            game.Drag(CanvasSize() * Vec2(0.5f, 0.3f), CanvasSize() * Vec2(0.5f, 0.7f));
            game.Wait(TRANSITION);
            // The next button is on the title, so each screen must be left, and the transition
            // waited out, before the loop goes on.
            game.Tap("backButton");
            game.Wait(TRANSITION);
        }
    }
}

void WholeRun(TimedGame& game)
{
    GameManager& manager = OpenTitleAsVeteran(game);
    game.frames.clear();
    // The condition also does work: each time the player asks whether to stop, it heals the hero
    // in full. A win already in the save would end the run at once.
    const auto hasWon = [&] {
        if (manager.IsFightOn())
            manager.player->health = manager.player->maxHealth;
        return manager.Saved().statsData.nbWin > 0;
    };
    // The limit turns a run that gets stuck into an error.
    if (!AutoPlayer(game, {.pace = QUICK_PACE}).PlayUntil(hasWon, 3h))
        throw std::runtime_error("the run was not won");
}

} // namespace qv::Scenarios
