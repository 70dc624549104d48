#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>

namespace qv {

/// Where the canvas lies on a surface: as large as the screen around it allows, in the middle, on whole
/// pixels. The screen is the canvas, or wider by a margin at each side.
struct Viewport {
    Viewport(Vec2 canvasSize, Vec2 surfaceSize, float screenWidth = 0)
    {
        const Vec2 screenSize(std::max(screenWidth, canvasSize.x), canvasSize.y);
        density = std::min(surfaceSize.x / screenSize.x, surfaceSize.y / screenSize.y);
        const Vec2 size = glm::round(canvasSize * density);
        const Vec2 corner = glm::floor((surfaceSize - size) / 2.0f);
        area = {corner, corner + size};
        const float shownWidth = std::min(glm::round(screenSize.x * density), surfaceSize.x);
        const float left = std::floor((surfaceSize.x - shownWidth) / 2);
        shown = {{left, area.min.y}, {left + shownWidth, area.max.y}};
        toPixels = Affine::From({area.min.x, area.max.y}, 0, size / canvasSize * Vec2(1, -1));
    }

    /// Pixels to a canvas unit.
    float density;
    /// The canvas, in pixels from the top left.
    Rect area;
    /// All that is drawn: the canvas and the screen's margins beside it. Bars lie around it.
    Rect shown;
    Affine toPixels;
};

} // namespace qv
