#pragma once

#include "engine/draw/Drawable.h"

namespace qv {

/// Fills its object's rectangle with a picture, or with plain colour when it has none.
class Image : public Drawable {
public:
    explicit Image(Sprite _sprite = {}, Color tint = WHITE) : sprite(_sprite) { color = tint; }

    Sprite sprite;
    /// The picture keeps its shape inside the rectangle, and without a picture nothing is drawn.
    bool keepsAspect = false;

private:
    bool Describe(DrawItem& item) const override
    {
        item.sprite = sprite;
        if (!keepsAspect)
            return true;
        if (!sprite)
            return false;
        const Vec2 fit = item.rect.Size() / sprite.Size();
        item.rect = Rect::Centered(item.rect.Center(), sprite.Size() * glm::min(fit.x, fit.y));
        return true;
    }
};

} // namespace qv
