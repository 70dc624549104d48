/*
 * Holds colours as four floats; mixing and tinting work on every channel, alpha included, without
 * clamping.
 */
#pragma once

#include <cstdint>

namespace qv {

/// Red, green, blue and alpha, each from 0 to 1. White unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t hex)
    {
        // Each shift picks one byte: 0xff8000 gives red 1, green 128 / 255 and blue 0.
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    static constexpr Color Mix(Color from, Color to, float t)
    {
        const auto mix = [t](float x, float y) { return x + (y - x) * t; };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
// White without opacity, so mixing it with WHITE changes only the alpha and does not darken.
inline constexpr Color CLEAR{1, 1, 1, 0};

} // namespace qv
