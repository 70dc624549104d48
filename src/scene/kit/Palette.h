#pragma once

#include "engine/core/Color.h"

namespace qv::Palette {

inline constexpr Color INK = Color::Rgb(0x24182b);
inline constexpr Color PLUM = Color::Rgb(0x51333f);
inline constexpr Color LIGHT_PLUM = Color::Rgb(0x623e4c);
inline constexpr Color CREAM = Color::Rgb(0xfff6e3);
/// For notes that a player may skip; never for anything they must read.
inline constexpr Color MUTED = Color::Rgb(0xcdb4ae);
/// Secondary lines that must still read well on plum: a step down from cream, well above the panels.
inline constexpr Color LIGHT_CREAM = Color::Rgb(0xf1dcc8);
inline constexpr Color GOLD = Color::Rgb(0xf0b540);
inline constexpr Color RED = Color::Rgb(0xe2525c);
inline constexpr Color GREEN = Color::Rgb(0x7bc950);
inline constexpr Color BLUE = Color::Rgb(0x81bdff);

} // namespace qv::Palette
