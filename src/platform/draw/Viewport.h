#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>

namespace qv {

/// Where the canvas lies on a surface: as large as fits, in the middle, on whole pixels.
struct Viewport {
    Viewport(Vec2 canvasSize, Vec2 surfaceSize)
        : density(std::min(surfaceSize.x / canvasSize.x, surfaceSize.y / canvasSize.y))
    {
        const Vec2 size = glm::round(canvasSize * density);
        const Vec2 corner = glm::floor((surfaceSize - size) / 2.0f);
        area = {corner, corner + size};
        toPixels = Affine::From({area.min.x, area.max.y}, 0, size / canvasSize * Vec2(1, -1));
    }

    /// Pixels to a canvas unit.
    float density;
    /// In pixels from the top left. Bars lie around it.
    Rect area;
    Affine toPixels;
};

} // namespace qv
