#pragma once

#include "engine/draw/DrawList.h"
#include "platform/text/Fonts.h"

namespace qv {

/// A text broken into lines, shrunk to fit and aligned, in the coordinates of its rectangle.
struct TextLayout {
    struct Glyph {
        char32_t character;
        /// On the baseline.
        Vec2 pen;
    };

    static TextLayout Of(std::string_view text, const Rect& rect, const TextStyle& style, Fonts& fonts);

    /// Without the spaces.
    std::vector<Glyph> glyphs;
    /// The share of its font size that is left to the text.
    float scale = 1;
    /// The box of the lines: the widest by the height of all, in the rectangle's units.
    Vec2 extent{0};
};

} // namespace qv
