#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace qv {

/// A convex outline in the world. It takes taps for the `TapHandler` on its object, and a trigger tells
/// its object's components when a tagged collider begins or ceases to touch it.
class Collider : public Component {
public:
    /// A polygon.
    explicit Collider(std::vector<Vec2> _points) : points(std::move(_points)) {}
    /// A box.
    explicit Collider(Vec2 size, Vec2 center = Vec2(0));

    /// The outline of an ellipse about the origin.
    static std::vector<Vec2> Ellipse(Vec2 size, int corners);

    /// In the object's own coordinates.
    std::vector<Vec2> points;
    std::string tag;
    bool isTrigger = false;
    /// Where colliders overlap, a tap goes to the highest priority and then to the nearest centre.
    int tapPriority = 0;

    /// In world coordinates.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    bool Touches(const Collider& other) const;

private:
    std::vector<Vec2> WorldPoints() const;
};

} // namespace qv
