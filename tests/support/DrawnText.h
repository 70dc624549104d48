#pragma once

#include "engine/draw/Text.h"
#include "platform/text/TextLayout.h"

#include <vector>

namespace qv {

/// On the screen, from the start of the first letter of each row to the end of its last, as the label is drawn
/// now.
inline Rect DrawnExtent(const Text& label, Fonts& fonts)
{
    const TextLayout layout = TextLayout::Of(label.GetText(), label.Owner().LocalRect(), label.style, fonts);
    const float em = label.style.fontSize * layout.scale;
    std::vector<Vec2> points;
    for (const auto& [character, pen] : layout.glyphs)
        points.insert(points.end(), {pen + Vec2(0, -0.2f * em), pen + Vec2(fonts.Advance(character) * em, 0.75f * em)});
    return label.Owner().WorldTransform().BoundsOf(Rect::Around(points));
}

} // namespace qv
