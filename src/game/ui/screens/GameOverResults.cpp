/*
 * Turns the end of a run into kill rows, statistics and hero experience. SaveGameData and
 * GrantExperience both go through AddExperience and write the save afterwards.
 */
#include "engine/core/Lists.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/XPSystem.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/screens/GameOverScreenController.h"

#include <fmt/core.h>

namespace qv {

std::vector<GameOverScreenController::Kills> GameOverScreenController::CountKills() const
{
    std::vector<Kills> kills;
    for (const int index : Hero().enemiesKilledCatalogIndex) {
        // Rows follow the first kill of each enemy: kills 4, 2, 4 give a row for 4 with count 2,
        // then one for 2.
        auto row = std::ranges::find(kills, index, &Kills::catalogIndex);
        if (row == kills.end())
            row = kills.insert(row, {index, 0, 0});
        ++row->count;
        row->xp += Enemies::catalog.at(index)->xpReward;
    }
    return kills;
}

void GameOverScreenController::SaveGameData(float runTime, bool gameWin)
{
    StatsData& stats = Saved().statsData;
    // Taken before AddExperience overwrites both values.
    xpBeforeRun = stats.heroXP;
    levelBeforeRun = stats.heroLevel;

    // Room 7 of dungeon index 2 gives 207, so a later dungeon ranks higher while room numbers stay
    // below 100.
    const int position =
        gameManager->roomsManager->roomCounter + 100 * gameManager->dungeonManager->currentDungeonIndex;
    stats.maxRoomReached = std::max(stats.maxRoomReached, position);
    ++(gameWin ? stats.nbWin : stats.nbDeath);
    // A best time of 0 means that no win is recorded yet.
    if (gameWin && (stats.bestTimeForWin == 0 || stats.bestTimeForWin > runTime))
        stats.bestTimeForWin = runTime;
    AddExperience(totalXPReward);
    Saved().SaveRunOutcome();
}

/// The experience, the level and its skill points go into one write, so closing the game loses none of them.
void GameOverScreenController::GrantExperience(int xp)
{
    AddExperience(xp);
    Saved().SaveStats();
}

void GameOverScreenController::AddExperience(int xp)
{
    StatsData& stats = Saved().statsData;
    stats.heroXP += xp;
    const int level = XPSystem::GetLevelByXP(stats.heroXP);
    // Going from level 4 to 6 gives 2 points. A lower level takes none away.
    stats.skillPoints += std::max(level - stats.heroLevel, 0);
    stats.heroLevel = level;
}

void GameOverScreenController::UnlockLevelAchievements(int reached)
{
    // Only an exact match counts, so a milestone that was jumped over isn't triggered here.
    if (Contains(XPSystem::MILESTONE_LEVELS, reached))
        gameManager->TriggerAchievement(fmt::format("heroLevel{}", reached));
}

} // namespace qv
