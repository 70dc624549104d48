#pragma once

#include <array>

/// The hero's level curve.
namespace qv::XPSystem {

inline constexpr int MAX_LEVEL = 100;
/// Each earns an achievement.
inline constexpr std::array MILESTONE_LEVELS{10, 25, 50, 75, 100};

std::array<int, MAX_LEVEL> CreateLevelXPThreshold();

/// Entry k is the total experience at which level k + 1 begins.
inline const std::array<int, MAX_LEVEL> levelXPThreshold = CreateLevelXPThreshold();

int GetLevelByXP(int xp);
/// How much of the way to the next level is done, from 0 to 1.
float GetLevelCompletion(int xp);

} // namespace qv::XPSystem
