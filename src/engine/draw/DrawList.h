#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

enum class Align { start, center, end };

struct TextStyle {
    /// The em size, in the units of the item's rectangle.
    float fontSize = 44;
    /// `start` is the left.
    Align horizontal = Align::center;
    /// `start` is the top.
    Align vertical = Align::center;
    /// The colour of the line around the glyphs; transparent for none.
    Color outline = Color::Rgb(0x24182b);

    bool operator==(const TextStyle&) const = default;
};

/// One thing to draw: a text when it has one, else a picture, else a rectangle of plain colour.
///
/// A picture fills `rect`; one with a border keeps its rim at its own size, or smaller where `rect` is too
/// small for it. A text breaks its lines at "<br>" and "\n"; when `rect` has a width it also wraps at that
/// width, and it shrinks until it fits. In an empty `rect` it is aligned about that point.
struct DrawItem {
    /// From the coordinates of `rect` to the screen.
    Affine transform;
    Rect rect;
    Color color;
    /// In screen coordinates.
    std::optional<Rect> clip;
    Sprite sprite;
    /// Never changed once set, so the pointer stands for the content.
    std::shared_ptr<const std::string> text;
    TextStyle style;

    bool operator==(const DrawItem&) const = default;
};

/// A whole frame, from back to front, on black. Screen coordinates are canvas units, y upwards.
struct DrawList {
    Vec2 canvasSize{0};
    /// What the screen shows: the canvas, or more at its sides.
    Rect screen;
    /// The code of the selected language, which decides the shapes of Chinese characters.
    std::string language;
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

} // namespace qv
