#pragma once

#include "engine/core/Color.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

#include <string>
#include <string_view>

namespace qv {
class Collider;
}

namespace qv::Utils {

inline constexpr Color rareBorder{0.9339623f, 0.7094802f, 0, 1};
inline constexpr Color uncommonBorder{0.83f, 0.83f, 0.83f, 1};
inline constexpr Color commonBorder{0.29f, 0.29f, 0.29f, 1};

template <class List> List& Shuffle(List& list)
{
    for (int i = 0; i < Count(list); ++i)
        std::swap(list[i], list[Random::Range(i, Count(list))]);
    return list;
}

/// Such as "01:02:05". The hours do not wrap.
std::string FormatTime(int totalSeconds);
/// With a leading zero below 10.
std::string Decimal(int number);
/// Throws `std::invalid_argument` unless the whole text is a decimal integer.
std::int64_t ParseInteger(std::string_view text);
/// From "RRGGBB" or "RRGGBBAA". Throws `std::invalid_argument` for anything else.
Color ColorHex(std::string_view hex);

Color GetRarityColorByDropWeight(float dropWeight);
std::string GetRarityStringByDropWeight(float dropWeight);

bool IsPointerOverUi();
/// Whether a corner of either outline, taken in its own coordinates, lies within the other's bounds.
bool IsColliderInsideAnother(const Collider& collider1, const Collider& collider2);

} // namespace qv::Utils
