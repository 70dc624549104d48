/*
 * Computes bounding rectangles and plane transforms. From builds the axes, Unmap solves them
 * backwards, and BoundsOf maps a rectangle's corners and hands them to Around.
 */
#include "engine/core/Geometry.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

namespace qv {

Rect Rect::Around(std::span<const Vec2> points)
{
    if (points.empty())
        return {};
    // Starts at a real point, since a zero rectangle would draw the origin into the bounds.
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Vec2 Affine::Unmap(Vec2 point) const
{
    if (IsCollapsed())
        return Vec2(0);
    const Vec2 d = point - origin;
    // With axes (2, 0) and (0, 4), an offset of (6, 8) gives (24, 16) / 8 = (3, 2).
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / Determinant();
}

Rect Affine::BoundsOf(const Rect& rect) const
{
    // All four are needed, as a turn can make any corner the outermost.
    const std::array corners{*this * rect.min, *this * rect.max, *this * Vec2(rect.min.x, rect.max.y),
                             *this * Vec2(rect.max.x, rect.min.y)};
    return Rect::Around(corners);
}

float DegreesOf(Vec2 direction)
{
    return direction == Vec2(0) ? 0 : glm::degrees(std::atan2(direction.y, direction.x));
}

} // namespace qv
