#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace qv {

using Pixels = glm::ivec2;

/// A colour already multiplied by its alpha, so that filtering leaves no dark fringe.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    explicit Bitmap(Pixels _size = Pixels(0), Pixel fill = {}) : size(_size), pixels(size.x * size.y, fill) {}

    static Bitmap Load(const std::filesystem::path& png);
    /// For opaque bitmaps.
    void Save(const std::filesystem::path& png) const;
    /// The same pixels, not a copy of them.
    std::shared_ptr<SDL_Surface> AsSurface() const;

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }
    /// A large rectangle of opaque pixels about the middle, in pixels. Empty when the middle is not opaque.
    Rect SolidPart() const;
    /// Half as wide and high, rounded up.
    Bitmap Halved() const;

    Pixels size;
    std::vector<Pixel> pixels;
};

} // namespace qv
