/*
 * Plays runs of the game with the automatic player and records how each went. PlayTrial sets up
 * one game, gives it a veteran's save if asked, and plays run after run on it until a win or the
 * limit. PlayRun moves the player from place to place, while an Observer looks at the game
 * whenever the player checks its stopping condition. Wins and deaths are told by comparing the
 * saved statistics with a copy taken before the run.
 */
#include "balance/Trial.h"

#include "autoplay/Veteran.h"
#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "engine/core/Time.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/screens/GameOverScreenController.h"

#include <fmt/core.h>

namespace qv {
namespace {

// This limit holds for one room, not for a run: it starts afresh whenever the place changes.
constexpr Milliseconds LONGEST_STAY = 20min;
/// A special attack that waits for a long cascade causes it.
constexpr std::string_view ROUTINE_WARNING = "Combat event action timed out";

/// Looks over the player's shoulder between two decisions and takes notes.
class Observer {
public:
    explicit Observer(const GameManager& _game) : game(_game) {}

    // Must be called often, since a fight begins and ends for the notes at the look that first
    // sees the change.
    void Look()
    {
        const bool fighting = game.currentRoomMode == Constants::MODE_COMBAT && game.IsFightOn();
        // An empty `fight` means that none is being followed. The clock starts only once the
        // player may act.
        if (!fight && fighting && game.userInputEnable) {
            fight = {Dungeon(), game.roomsManager->currentRoom.type == RoomTypes::BOSS};
            fightStart = Time::Now();
            healthAtStart = game.player->health;
        } else if (fight && !fighting) {
            fight->won = !game.player->isDead;
            fight->seconds = static_cast<float>(Time::Now() - fightStart);
            // Negative when the hero leaves the fight with more health than at its start.
            fight->healthLost = healthAtStart - game.player->health;
            // Emptying `fight` here lets the next look notice a new one.
            run.fights.push_back(*std::exchange(fight, std::nullopt));
        }
        // The 0 stands for "not yet set", so the time is written once and later dungeons leave it
        // alone.
        if (Dungeon() > 0 && !run.fights.empty() && run.firstDungeonSeconds == 0)
            run.firstDungeonSeconds = game.RunTime();
        // Copied only while the clock of the run is going, so the last value remains after the run
        // ends.
        if (game.speedrunRunRunning)
            run.seconds = game.RunTime();
    }

    int Dungeon() const { return game.dungeonManager->currentDungeonIndex; }
    std::pair<int, int> Place() const { return {Dungeon(), game.roomsManager->roomCounter}; }

    RunResult run;

private:
    const GameManager& game;
    std::optional<FightResult> fight;
    double fightStart = 0;
    float healthAtStart = 0;
};

RunResult PlayRun(AutoPlayer& player, const GameManager& game)
{
    // `stats` must stay a reference to follow the live save, while `before` must be a copy; the
    // end of a run shows only in their difference.
    const StatsData& stats = game.Saved().statsData;
    const StatsData before = stats;
    Observer observer(game);
    // A counted win or death is not enough: the quit button of the final screen must be there too.
    const auto isOver = [&] {
        return stats.nbWin + stats.nbDeath > before.nbWin + before.nbDeath &&
               game.gameOverScreen->quitButton->IsActiveInHierarchy();
    };
    while (!isOver()) {
        const auto place = observer.Place();
        const auto hasMovedOn = [&] {
            observer.Look();
            return isOver() || observer.Place() != place;
        };
        if (!player.PlayUntil(hasMovedOn, LONGEST_STAY))
            throw std::runtime_error(fmt::format("stuck in room {} of dungeon {}", place.second, place.first + 1));
        if (Failures::Count() > 0)
            throw std::runtime_error("a sequence of the game has failed");
    }
    observer.run.won = stats.nbWin > before.nbWin;
    observer.run.lastDungeon = observer.Dungeon();
    observer.run.heroLevel = stats.heroLevel;
    AchievementsData::ForEachField(game.Saved().achievementsData, [&observer](const char* key, bool unlocked) {
        if (unlocked)
            observer.run.achievements.emplace_back(key);
    });
    return observer.run;
}

} // namespace

Career PlayTrial(const Trial& trial, unsigned seed, const std::filesystem::path& dataDir)
{
    // A first start complains of every save file that is not there yet.
    Log::SetSink([](Log::Level, std::string_view) {});
    // Made before the game and therefore destroyed after it, so the log is restored only when the
    // game is gone.
    const ScopeExit restoreLog([] { Log::SetSink({}); });
    HeadlessGame game({.dataDir = dataDir, .seed = seed});
    game.Step();
    // The seed in front tells apart the lines of processes that share one standard error.
    Log::SetSink([seed](Log::Level level, std::string_view line) {
        if (level != Log::Level::info && !line.starts_with(ROUTINE_WARNING))
            Log::WriteToStandardError(level, fmt::format("seed {}: {}", seed, line));
    });
    const GameManager& manager = *FindFirst<GameManager>();
    if (trial.everySkill)
        MakeVeteran(manager.Saved());

    AutoPlayer::Options options = trial.player;
    options.seed = seed;
    AutoPlayer player(game, options);
    Career career;
    try {
        do
            career.push_back(PlayRun(player, manager));
        while (!career.back().won && std::ssize(career) < trial.mostRuns);
    } catch (const std::exception&) {
        game.Shot(dataDir / "screen.png");
        throw;
    }
    return career;
}

} // namespace qv
