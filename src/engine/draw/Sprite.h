#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace qv {

/// A picture of this many canvas units covers one unit of the world.
inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 96;

/// Names a baked picture. Cheap to copy and compare; the renderer loads the pixels when it needs them.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// Throws when there is no picture of that name.
    explicit Sprite(std::string_view name);

    /// Makes the pictures of a baked index known: one "name width height border" to a line.
    static void AddIndex(std::string_view index);

    /// Another frame of the same picture.
    Sprite Frame(std::string_view frame) const;

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Counts the known pictures from 0.
    int Id() const { return Info().id; }
    const std::string& Name() const { return Info().name; }
    /// In canvas units.
    Vec2 Size() const { return Info().size; }
    Vec2 WorldSize() const { return Size() / CANVAS_UNITS_PER_WORLD_UNIT; }
    /// Above 0 for a stretchable picture: the width of the rim that keeps its size.
    float Border() const { return Info().border; }

    struct Entry {
        int id = -1;
        std::string name;
        Vec2 size{0};
        float border = 0;
    };

private:
    const Entry& Info() const;

    const Entry* entry = nullptr;
};

} // namespace qv
