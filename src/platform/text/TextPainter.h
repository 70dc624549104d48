#pragma once

#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"

namespace qv {

/// Draws the texts of a draw list. A label is laid out again only when it changes.
class TextPainter {
public:
    TextPainter(Surface& _surface, const std::filesystem::path& assetFolder);

    void BeginFrame(std::string_view language);
    void Draw(const DrawItem& item, const Affine& toPixels, const Rect& clip);

private:
    struct Label {
        Rect rect;
        TextStyle style;
        TextLayout layout;
    };

    const TextLayout& LayoutOf(const DrawItem& item);

    Surface& surface;
    Fonts fonts;
    GlyphCache glyphs;
    std::unordered_map<std::shared_ptr<const std::string>, Label> labels;
};

} // namespace qv
