/*
 * Walks the quads from front to back and collects the rectangles that large opaque ones cover. A
 * quad further back is dropped when one cover holds all that it may touch, passes whole when it is
 * small, and is otherwise cut into the pieces that the covers leave. Reach rounds outwards and
 * Cover inwards, so a partly touched pixel counts as touched but not as covered.
 */
#include "platform/draw/Occlusion.h"

#include <algorithm>
#include <ranges>

namespace qv {
namespace {

/// Below this share of the surface, a further draw call costs more than it saves.
constexpr float LARGE_SHARE = 0.02f;
/// Of a pixel. Keeps an edge that lies on a whole pixel from slipping to the next through rounding.
constexpr float SLACK = 0.05f;

float AreaOf(const Rect& rect)
{
    // Without the clamp, a rectangle inverted on both axes would have a positive area.
    const Vec2 size = glm::max(rect.Size(), 0.0f);
    return size.x * size.y;
}

/// The whole pixels that the quad may touch.
Rect Reach(const Quad& quad)
{
    const Rect bounds = Rect::Around(quad.corners);
    return quad.clip.Intersection({glm::floor(bounds.min + SLACK), glm::ceil(bounds.max - SLACK)});
}

/// The whole pixels in which nothing shows through the quad.
Rect Cover(const Quad& quad)
{
    const Affine frame = quad.Frame();
    const Rect solid = quad.solid.Intersection(quad.source);
    // A turned or slanted quad covers no simple rectangle, so it hides nothing here, though it can
    // still be hidden itself.
    if (quad.color.a < 1 || frame.xAxis.y != 0 || frame.yAxis.x != 0 || AreaOf(solid) == 0)
        return {};
    const auto share = [&quad](Vec2 point) { return (point - quad.source.min) / quad.source.Size(); };
    const Rect bounds = frame.BoundsOf({share(solid.min), share(solid.max)});
    return quad.clip.Intersection({glm::ceil(bounds.min - SLACK), glm::floor(bounds.max + SLACK)});
}

std::vector<Rect> Without(const std::vector<Rect>& pieces, const Rect& cover)
{
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const Rect hole = piece.Intersection(cover);
        if (AreaOf(hole) == 0) {
            left.push_back(piece);
            continue;
        }
        // The strips above and below take the full width, those beside the hole only its height,
        // so none overlap. A 10 by 10 piece with a 4 by 4 hole at (2, 3) leaves 30 + 8 + 16 + 30 =
        // 84 pixels.
        const std::array around{
            Rect{piece.min, {piece.max.x, hole.min.y}},
            Rect{{piece.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
            Rect{{hole.max.x, hole.min.y}, {piece.max.x, hole.max.y}},
            Rect{{piece.min.x, hole.max.y}, piece.max},
        };
        std::ranges::copy_if(around, std::back_inserter(left), [](const Rect& side) { return AreaOf(side) > 0; });
    }
    return left;
}

} // namespace

std::vector<Quad> WithoutHiddenParts(std::span<const Quad> quads, Pixels surfaceSize)
{
    // On a surface of 1000 by 500 this is 10000 pixels.
    const float large = LARGE_SHARE * surfaceSize.x * surfaceSize.y;
    std::vector<Rect> covers;
    std::vector<Quad> shown;
    shown.reserve(quads.size());

    for (Quad quad : quads | std::views::reverse) {
        const Rect reach = Reach(quad);
        const auto hidesIt = [&reach](const Rect& cover) { return cover.Intersection(reach) == reach; };
        if (AreaOf(reach) == 0 || std::ranges::any_of(covers, hidesIt))
            continue;
        if (AreaOf(reach) < large) {
            shown.push_back(quad);
            continue;
        }

        std::vector<Rect> pieces{reach};
        for (const Rect& cover : covers)
            pieces = Without(pieces, cover);
        // Added only after the quad itself was cut, or it would hide its own pixels.
        if (const Rect cover = Cover(quad); AreaOf(cover) >= large)
            covers.push_back(cover);
        quad.opaque = quad.color.a >= 1 && quad.solid.Intersection(quad.source) == quad.source;
        for (const Rect& piece : pieces) {
            quad.clip = piece;
            shown.push_back(quad);
        }
    }
    // The walk ran from front to back, but drawing needs the back first. Pieces of one quad do not
    // overlap, so their order is free.
    std::ranges::reverse(shown);
    return shown;
}

} // namespace qv
