#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <span>

namespace qv {

using Vec2 = glm::vec2;

/// An upright rectangle, y upwards. Its edges belong to it.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect Around(std::span<const Vec2> points);

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Rect& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A coordinate system in the plane: where its axes and its origin lie in the enclosing one.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Affine operator*(const Affine& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    /// The point that maps to `point`; the origin when the system has collapsed to a line or a point.
    Vec2 Unmap(Vec2 point) const;
    Rect BoundsOf(const Rect& rect) const;
    bool IsCollapsed() const { return Determinant() == 0; }
    bool operator==(const Affine&) const = default;

private:
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// The counter-clockwise angle from the x axis, in (-180, 180]; 0 for the zero vector.
float DegreesOf(Vec2 direction);

} // namespace qv
