/*
 * Builds the table of level thresholds by adding up the cost of each level, then finds levels and
 * progress by searching it. The table must stay in ascending order for that search.
 */
#include "game/core/XPSystem.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace qv::XPSystem {
namespace {

/// Two cheap levels, then a cost that eases towards 10000 over sixty more.
int CostOfLeaving(int level)
{
    if (level <= 2)
        return level * 100;
    // Level 3 leaves 59/60, so it costs (1 - 0.9508) * 10000 = 492. From level 62 on, the floor of
    // 0 holds the cost at 10000.
    const float left = std::max(0.0f, static_cast<float>(level - 2) / -60 + 1);
    return RoundToInt((1 - std::pow(left, 3.0f)) * 10000);
}

} // namespace

std::array<int, MAX_LEVEL> CreateLevelXPThreshold()
{
    std::array<int, MAX_LEVEL> thresholds{};
    for (int level = 1; level < MAX_LEVEL; ++level)
        thresholds[level] = thresholds[level - 1] + CostOfLeaving(level);
    return thresholds;
}

int GetLevelByXP(int xp)
{
    // The thresholds begin 0, 100, 300, 792. With 100 experience the first larger entry is at
    // index 2, so a level starts exactly on its threshold. Negative experience gives 0.
    return static_cast<int>(std::ranges::upper_bound(levelXPThreshold, xp) - levelXPThreshold.begin());
}

float GetLevelCompletion(int xp)
{
    const int level = GetLevelByXP(xp);
    // The last level has no next threshold to read, so it counts as complete.
    if (level < 1 || level >= MAX_LEVEL)
        return level < 1 ? 0 : 1;
    const int begin = levelXPThreshold[level - 1];
    return static_cast<float>(xp - begin) / static_cast<float>(levelXPThreshold[level] - begin);
}

} // namespace qv::XPSystem
