#pragma once

#include "game/dungeon/Biomes.h"

#include <array>
#include <cstddef>

namespace qv {

/// The families of dungeons that dress their rooms alike, in the order in which the hero meets them.
enum class Region { greenLands, snow, swamp, desert, volcano };
inline constexpr std::size_t REGION_COUNT = 5;

/// One of a thing for each region, in the order of `Region`.
template <class Thing> using Regional = std::array<Thing, REGION_COUNT>;

// The biomes are numbered in world order, so each region is a run of them.
constexpr Region RegionOf(int biome)
{
    if (biome <= Biomes::GREENLANDS)
        return Region::greenLands;
    if (biome <= Biomes::SNOW_VILLAGE)
        return Region::snow;
    if (biome <= Biomes::SWAMP)
        return Region::swamp;
    if (biome <= Biomes::DESERT_VILLAGE)
        return Region::desert;
    return Region::volcano;
}

/// The region's own one of `things`.
template <class Thing> constexpr const Thing& InRegionOf(int biome, const Regional<Thing>& things)
{
    return things[static_cast<std::size_t>(RegionOf(biome))];
}

} // namespace qv
