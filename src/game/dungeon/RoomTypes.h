#pragma once

/// The kinds of room. The values are stored in saved runs.
namespace qv::RoomTypes {

inline constexpr int STARTING = 0;
inline constexpr int COMBAT = 1;
inline constexpr int FIRECAMP = 2;
inline constexpr int BLACKSMITH = 3;
inline constexpr int SHOP = 4;
inline constexpr int TREASURE = 5;
inline constexpr int POWERS_SELLER = 6;
inline constexpr int BOSS = 7;
/// No room, but the door that leaves the dungeon.
inline constexpr int EXIT = 8;
inline constexpr int MYSTERY = 9;
inline constexpr int TEST = 10;
inline constexpr int NOTHING = 11;
inline constexpr int DEVIL_WHEEL = 12;
inline constexpr int MINING = 13;
inline constexpr int SKIP = 14;
inline constexpr int HERBS = 15;
inline constexpr int FISHING = 16;
inline constexpr int TRADER = 17;

inline constexpr int COUNT = 18;

} // namespace qv::RoomTypes
