#pragma once

#include "engine/async/Task.h"
#include "engine/physics/Collider.h"

#include <functional>

namespace qv {

class Sprite;

/// How to look for a free place in a room.
struct Scatter {
    int tries = 20;
    /// Draws the next local position to try.
    std::function<Vec2()> drawPlace{};
    /// Whether the collider is in the way of something where it stands now.
    std::function<bool(const Collider&)> overlaps{};
};

/// Moves an object with a collider from place to place, one a frame, until it is free. False when no try
/// succeeded, in which case the object is destroyed, or when the object was destroyed meanwhile.
TaskOf<bool> FindFreePlace(Handle<Object> object, Scatter scatter);

/// Whether its bounds meet those of the collider of any of the other objects.
bool OverlapsAny(const Collider& collider, const std::vector<Handle<Object>>& others);

/// A random position at which something of that size lies wholly inside the area.
Vec2 RandomPlaceIn(const Rect& area, Vec2 size);

/// A flat ornament with a box collider of the picture's size, named "deco" and its number.
Collider& AddDecoration(Object& parent, int number, Sprite sprite);

} // namespace qv
