/*
 * Runs the game frame by frame and throws when its state breaks a rule. Require fails at once,
 * while Limit tolerates for a time what may occur in passing. The checks read the GameManager and
 * the save, and remember across frames when each state was last clear, how many runs were counted
 * and which saved run was last approved. CheckFlags compares the game with that approved run,
 * which CheckSavedRun renews at the end of the frame.
 */
#include "monkey/common/InspectedGame.h"

#include "engine/async/Failures.h"
#include "engine/core/Time.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyTemplate.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/core/save/SavedRun.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/FishingRoomController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/popups/TutoDialogController.h"

#include <fmt/core.h>

namespace qv {
namespace {

void Require(bool holds, const char* complaint)
{
    if (!holds)
        throw std::runtime_error(complaint);
}

bool IsDialogOpen(const GameManager& manager)
{
    // The two bottom panels are sliding panels too, but an open one is no dialog.
    const auto isOpenDialog = [&manager](const SlidingPanel* panel) {
        return panel->IsOpen() && panel->IsActiveInHierarchy() && panel != manager.combatModeContainer.Get() &&
               panel != manager.chillModeContainer.Get();
    };
    return manager.powerUnlockPopup->IsActive() || std::ranges::any_of(FindAll<SlidingPanel>(), isOpenDialog);
}

} // namespace

InspectedGame::InspectedGame(Options options) : HeadlessGame(std::move(options))
{
    // `started` is still false here, so these frames are checked for failures alone. The counts
    // taken next are the baseline, as a loaded save may already hold runs and experience.
    Wait(800ms);
    runsCounted = RunsCounted();
    experienceEarned = Game().Saved().statsData.heroXP;
    started = true;
}

void InspectedGame::Step()
{
    HeadlessGame::Step();
    Require(Failures::Count() == 0, "a sequence or a handler has failed");
    if (!started)
        return;
    CheckHero();
    CheckFlags();
    CheckFight();
    CheckRunCount();
    CheckSavedRun();
}

GameManager& InspectedGame::Game() const
{
    return *FindFirst<GameManager>();
}

int InspectedGame::RunsCounted() const
{
    const StatsData& stats = Game().Saved().statsData;
    return stats.nbDeath + stats.nbWin;
}

bool InspectedGame::IsInRoom() const
{
    const GameManager& manager = Game();
    return manager.speedrunRunRunning && manager.roomsManager->roomContainer->IsActive() && !manager.player->isDead;
}

void InspectedGame::CheckHero() const
{
    const PlayerController& hero = *Game().player;
    Require(std::min({hero.gold, hero.metalShard, hero.herbs, hero.fish, Game().Saved().statsData.skillPoints}) >= 0,
            "a resource is below zero");
    // Zero passes here; CheckFlags gives a hero without health one second to die.
    Require(hero.health >= 0 && hero.health <= hero.maxHealth, "the health is out of range");
}

void InspectedGame::CheckFlags()
{
    const GameManager& manager = Game();
    const bool inRoom = IsInRoom();
    const bool paused = manager.pauseScreen->IsActive();
    // While one of these is up the game may stand still until the player acts, so the limits on
    // standing still and on input do not run.
    const bool waitsForPlayer = paused || manager.resolvePowerArea->IsActive() ||
                                manager.tutoDialogController->IsOpen() || manager.powerUnlockPopup->IsActive() ||
                                manager.roomsManager->fishingRoom->fishingBarContainer->IsActiveInHierarchy();

    Limit("the fight goes on behind the pause screen", paused && !manager.gamePaused && manager.IsFightOn(), 100ms);
    Limit("the fight stands still", inRoom && manager.gamePaused && !waitsForPlayer && manager.IsFightOn(), 15s);
    Limit("the room takes no input", inRoom && !manager.userInputEnable && !waitsForPlayer, 60s);
    Limit("a closed dialog blocks the room", inRoom && manager.blockingPanelOpen && !IsDialogOpen(manager), 15s);
    Limit("the screen is black", manager.blackTransitionScreen->alpha > 0.5f, 15s);
    Limit("the title covers a run", manager.speedrunRunRunning && manager.TitleScreen->IsActive(), 1s);
    Limit("the hero lives without health", inRoom && manager.player->health <= 0, 1s);
    // `checkedRun` is the save as of the frame before, since CheckSavedRun comes later in Step.
    // The three seconds leave room for that lag.
    Limit("the saved run is in another room",
          inRoom && manager.userInputEnable &&
              (checkedRun.dungeonIndex != manager.dungeonManager->currentDungeonIndex ||
               checkedRun.roomCounter != manager.roomsManager->roomCounter),
          3s);
}

/// A broken board would otherwise pass for a fight fairly lost.
void InspectedGame::CheckFight()
{
    const GameManager& manager = Game();
    const GridController& grid = *manager.gridController;
    const bool fighting = IsInRoom() && manager.IsFightOn() && !manager.gamePaused;
    const auto isInOrder = [](const Handle<PieceSlotController>& slot) {
        return slot->Piece() && glm::distance(slot->Piece()->WorldPosition(), slot->Center()) < 1;
    };

    Limit("the board is busy", fighting && grid.lineMatchProcessing, 60s);
    // Pieces may be away from their slots while matches are processed, so their order is judged
    // only in between.
    Limit("the board is out of order",
          fighting && !grid.lineMatchProcessing && !std::ranges::all_of(grid.allPieceSlots, isInOrder), 20s);
    Limit("the board cannot be reached",
          fighting && !(manager.combatModeContainer->IsOpen() && grid.gridInputZone->IsActive()), 10s);
    Limit("a fight without enemies goes on",
          IsInRoom() && !manager.IsFightOn() && !manager.chillModeContainer->IsOpen() && manager.userInputEnable, 10s);
    Limit("both bottom panels are up", manager.combatModeContainer->IsOpen() && manager.chillModeContainer->IsOpen(),
          1s);
}

void InspectedGame::CheckRunCount()
{
    const GameManager& manager = Game();
    // The statistics screen can start the save afresh.
    if (RunsCounted() == 0)
        runsCounted = 0;
    // Going from 5 to 6 passes if a run was under way in the last frame; going from 5 to 7, or any
    // change without a run, fails.
    if (RunsCounted() != runsCounted) {
        Require(wasRunning && RunsCounted() == ++runsCounted, "a run is counted twice");
        Require(!manager.Saved().currentGameData.exist, "a counted run can be continued");
        // The player may have the reward doubled.
        for (const int enemy : manager.player->enemiesKilledCatalogIndex)
            experienceEarned += 2 * Enemies::catalog[enemy]->xpReward;
    }
    // With 500 before the run is counted and kills worth 10 and 15, up to 550 is accepted.
    Require(manager.Saved().statsData.heroXP <= experienceEarned, "experience is granted twice");
    wasRunning = manager.speedrunRunRunning;
    // During a run the ceiling follows the experience itself, so a rise from one frame to the next
    // fails unless a run is counted in it.
    if (wasRunning)
        experienceEarned = manager.Saved().statsData.heroXP;
}

void InspectedGame::CheckSavedRun()
{
    const CurrentGameData& run = Game().Saved().currentGameData;
    // An unchanged run has passed already, so the search for flaws runs only after a change.
    if (run == checkedRun)
        return;
    if (const auto flaw = FindFlawInSavedRun(run))
        throw std::runtime_error("the saved run could not be continued: " + *flaw);
    checkedRun = run;
}

// `lastClear` holds the time at which each state was last seen not to hold, and the first call
// sets it to now. With a limit of 1 s, a state that was clear at 10.0 passes at 11.0 and fails in
// the first frame after that. The text is the key and is not copied, so it must be a literal or
// live as long as the map, and two checks with the same text would share one clock.
void InspectedGame::Limit(std::string_view state, bool holds, Milliseconds longest)
{
    const double now = Time::RealSinceStartup();
    double& since = lastClear.try_emplace(state, now).first->second;
    if (!holds)
        since = now;
    else if (std::chrono::duration<double>(now - since) > longest)
        throw std::runtime_error(fmt::format("{} for {} ms", state, longest.count()));
}

} // namespace qv
