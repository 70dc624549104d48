#pragma once

#include "engine/ports/TextMeasure.h"
#include "platform/text/Fonts.h"

#include <optional>

namespace qv {

/// Measures texts with the fonts and the line breaking that draw them. The fonts open on the first text.
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(std::filesystem::path _assetFolder) : assetFolder(std::move(_assetFolder)) {}

    Vec2 Extent(std::string_view text, const Rect& rect, const TextStyle& style, std::string_view language) override;

private:
    std::filesystem::path assetFolder;
    std::optional<Fonts> fonts;
};

} // namespace qv
