#pragma once

/// The regions in world order. A dungeon's index is also its biome.
namespace qv::Biomes {

inline constexpr int GREENLANDS_INTERIOR = 0;
inline constexpr int GREENLANDS = 1;
inline constexpr int SNOW = 2;
inline constexpr int SNOW_INTERIOR = 3;
inline constexpr int SNOW_MOUNTAIN = 4;
inline constexpr int SNOW_VILLAGE = 5;
inline constexpr int SWAMP_INTERIOR = 6;
inline constexpr int SWAMP = 7;
inline constexpr int DESERT = 8;
inline constexpr int DESERT_INTERIOR = 9;
inline constexpr int DESERT_MOUNTAIN = 10;
inline constexpr int DESERT_VILLAGE = 11;
inline constexpr int VOLCANO = 12;

inline constexpr int COUNT = 13;

} // namespace qv::Biomes
