#pragma once

/// The layers of the world, from the back to the front.
namespace qv::SortingOrders {

inline constexpr int BACKDROP = 0;
/// Rugs, ponds and doors.
inline constexpr int GROUND = 2;
inline constexpr int DECORATION = 5;
inline constexpr int AIM = 7;
/// Whatever stands in a room. These hide one another by their `footLevel`.
inline constexpr int FIGURE = 10;
inline constexpr int LOOT = 15;
inline constexpr int SMOKE = 20;
/// Prices, hints and markers.
inline constexpr int OVERLAY = 30;

} // namespace qv::SortingOrders
