#pragma once

namespace qv::Constants {

inline constexpr int MIN_MATCH_SIZE = 4;
/// The local height of the room container in each mode.
inline constexpr float ROOM_POS_CHILL = 3.0f;
inline constexpr float ROOM_POS_COMBAT = 4.95f;
inline constexpr int MODE_CHILL = 0;
inline constexpr int MODE_COMBAT = 1;
inline constexpr int GRID_SIZE = 6;

inline constexpr int DIFFICULTY_EASY = 0;
inline constexpr int DIFFICULTY_NORMAL = 1;
inline constexpr int POWER_SLOT_COUNT = 5;

} // namespace qv::Constants
