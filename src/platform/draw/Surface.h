#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "platform/draw/Bitmap.h"

#include <array>
#include <memory>

namespace qv {

/// Pixels that the surface which made them can draw. It must not outlive that surface.
class Texture {
public:
    virtual ~Texture() = default;
    virtual void Write(Pixels topLeft, const Bitmap& bitmap) = 0;
};

/// A parallelogram to fill, in pixels from the top left of the surface.
struct Quad {
    /// Where the top left, top right, bottom right and bottom left of the source go.
    std::array<Vec2, 4> corners{};
    /// None for plain colour.
    const Texture* texture = nullptr;
    /// In parts of the texture, from its top left.
    Rect source{Vec2(0), Vec2(1)};
    /// The part of the texture that lets nothing through, measured like the source. It may be empty.
    Rect solid;
    Color color;
    /// In whole pixels, within the surface.
    Rect clip;
    /// Nothing shows through, so blending can be spared.
    bool opaque = false;

    /// From parts of the source to pixels.
    Affine Frame() const { return {corners[1] - corners[0], corners[3] - corners[0], corners[0]}; }
    /// Puts the corners on those of a rectangle whose y points upwards.
    void Place(const Affine& toPixels, const Rect& rect)
    {
        corners = {toPixels * Vec2(rect.min.x, rect.max.y), toPixels * rect.max,
                   toPixels * Vec2(rect.max.x, rect.min.y), toPixels * rect.min};
    }
};

/// What the renderer draws on: the window, or a bitmap.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Pixels Size() const = 0;
    virtual std::unique_ptr<Texture> MakeTexture(Pixels size) = 0;
    /// Makes all of it black.
    virtual void Clear() = 0;
    /// Filters bilinearly. Quads that share an edge leave no gap and do not overlap.
    virtual void Draw(const Quad& quad) = 0;
};

} // namespace qv
