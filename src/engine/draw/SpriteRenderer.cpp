/*
 * Describes a sprite about its foot, so that a pose turns and stretches it there, and scales
 * canvas units to the world.
 */
#include "engine/draw/SpriteRenderer.h"

namespace qv {

bool SpriteRenderer::Describe(DrawItem& item) const
{
    const Vec2 size = sprite.Size();
    const Vec2 foot(0, -size.y / 2);
    const Affine toWorld = Affine::From(Vec2(0), 0, Vec2(flipX ? -1 : 1, 1) / CANVAS_UNITS_PER_WORLD_UNIT);
    item.transform = item.transform * toWorld * Affine::From(foot + pose.offset * size.y, pose.rotation, pose.scale);
    // At height 100 this runs from y 0 to 100, and the foot offset of -50 centres it on the
    // object.
    item.rect = Rect::Centered(-foot, size);
    item.color = item.color * pose.tint;
    item.sprite = sprite;
    return static_cast<bool>(sprite);
}

} // namespace qv
