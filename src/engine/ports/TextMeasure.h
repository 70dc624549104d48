#pragma once

#include "engine/draw/DrawList.h"

#include <string_view>

namespace qv {

/// Lays out a text as the renderer does, for what must be sized to it.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    /// The box of the lines that `text` takes in `rect`, wrapped and shrunk as when it is drawn, in the
    /// rectangle's units. `language` is the code of the selected one.
    virtual Vec2 Extent(std::string_view text, const Rect& rect, const TextStyle& style, std::string_view language) = 0;
};

} // namespace qv
