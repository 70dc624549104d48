#pragma once

#include "engine/draw/Drawable.h"

namespace qv {

/// How an animation bends a picture without touching its object: about the middle of its bottom edge,
/// with the offset in parts of its height.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    Color tint{};
};

/// Shows a picture in the world, centred on its object.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite _sprite = {}, int order = 0) : sprite(_sprite) { sortingOrder = order; }

    Sprite sprite;
    bool flipX = false;
    Pose pose;

private:
    bool Describe(DrawItem& item) const override;
};

} // namespace qv
