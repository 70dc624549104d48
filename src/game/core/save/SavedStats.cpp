/*
 * Finds impossible statistics by clamping a copy and comparing it with the original: any
 * difference means that a value was out of range. The same clamped copy then serves as the mended
 * record.
 */
#include "game/core/save/SavedStats.h"

#include "engine/core/Log.h"
#include "game/core/XPSystem.h"
#include "game/core/save/IDataService.h"
#include "game/core/save/Save.h"
#include "game/core/save/SaveFilePath.h"

#include <algorithm>

namespace qv {
namespace {

/// Leaves room to go on counting.
constexpr int LARGEST_COUNT = 1'000'000'000;

StatsData InRange(StatsData stats)
{
    for (int* count : {&stats.maxRoomReached, &stats.nbDeath, &stats.nbWin, &stats.nbEnemiesKilled, &stats.nbBossKilled,
                       &stats.heroXP, &stats.skillPoints})
        *count = std::clamp(*count, 0, LARGEST_COUNT);
    stats.bestTimeForWin = std::clamp<float>(stats.bestTimeForWin, 0, LARGEST_COUNT);
    // A level outside the table is worked out again from the XP, which has been clamped by now. A
    // level in range stays, even where the XP would give another.
    if (stats.heroLevel < 0 || stats.heroLevel > XPSystem::MAX_LEVEL)
        stats.heroLevel = XPSystem::GetLevelByXP(stats.heroXP);
    return stats;
}

} // namespace

bool StatsArePossible(const StatsData& stats)
{
    return InRange(stats) == stats;
}

void MendImpossibleStats(Save& save)
{
    const StatsData stats = InRange(save.statsData);
    if (stats == save.statsData)
        return;

    Log::Error("The statistics hold values that are out of range.");
    // Comes before the save, which would otherwise write over the file that is to be kept.
    save.DataService->KeepAside(SaveFilePath::STATS);
    save.statsData = stats;
    save.SaveStats();
}

} // namespace qv
