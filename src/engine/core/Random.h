#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The one random generator. The same seed gives the same draws on every platform.
namespace qv::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
Vec2 InsideUnitCircle();

/// One element of a list, each with the same chance.
template <class List> auto Pick(const List& list)
{
    if (std::empty(list))
        throw std::out_of_range("there is nothing to pick from");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

} // namespace qv::Random
