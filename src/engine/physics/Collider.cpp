/*
 * Tests convex outlines for overlap by projecting them onto the normals of their edges. Contains
 * and Touches first bring the points into the world, then look for an edge that separates the two
 * shapes; finding none means they meet.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

std::pair<float, float> Project(std::span<const Vec2> shape, Vec2 axis)
{
    // With no points low stays above high, which the caller reads as a gap.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vec2 point : shape) {
        low = std::min(low, glm::dot(point, axis));
        high = std::max(high, glm::dot(point, axis));
    }
    return {low, high};
}

/// Two convex shapes are apart exactly when an edge of one of them runs along a gap between them.
bool HasSeparatingEdge(std::span<const Vec2> shape, std::span<const Vec2> other)
{
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 edge = shape[(i + 1) % shape.size()] - shape[i];
        const Vec2 normal(-edge.y, edge.x);
        const auto [low, high] = Project(shape, normal);
        const auto [otherLow, otherHigh] = Project(other, normal);
        // Strict comparison lets shapes that share only an edge touch: a box ending at 2 meets one
        // starting at 2. The normal needs no unit length, since it scales both ranges alike.
        if (high < otherLow || otherHigh < low)
            return true;
    }
    return false;
}

} // namespace

Collider::Collider(Vec2 size, Vec2 center)
{
    const Rect box = Rect::Centered(center, size);
    points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

std::vector<Vec2> Collider::Ellipse(Vec2 size, int corners)
{
    std::vector<Vec2> outline;
    // Size (4, 2) with 4 corners gives (2, 0), (-2, 0), (0, 1) and (0, -1), apart from rounding.
    for (int i = 0; i < corners; ++i)
        outline.push_back(Affine::From(Vec2(0), 360.0f * i / corners, Vec2(1)).xAxis * size / 2.0f);
    return outline;
}

std::vector<Vec2> Collider::WorldPoints() const
{
    const Affine transform = Owner().WorldTransform();
    std::vector<Vec2> outline = points;
    for (Vec2& point : outline)
        point = transform * point;
    return outline;
}

Rect Collider::Bounds() const
{
    return Rect::Around(WorldPoints());
}

bool Collider::Contains(Vec2 worldPoint) const
{
    const auto outline = WorldPoints();
    // One direction is enough, as a single point has no edge that could separate.
    return Rect::Around(outline).Contains(worldPoint) && !HasSeparatingEdge(outline, {&worldPoint, 1});
}

bool Collider::Touches(const Collider& other) const
{
    const auto mine = WorldPoints();
    const auto theirs = other.WorldPoints();
    return !HasSeparatingEdge(mine, theirs) && !HasSeparatingEdge(theirs, mine);
}

} // namespace qv
