#pragma once

#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"

namespace qv {

/// Turns the texts of a draw list into quads. A label is laid out again only when it changes.
class TextPainter {
public:
    TextPainter(Surface& surface, const std::filesystem::path& assetFolder);

    void BeginFrame(std::string_view language);
    /// The quads are valid until the next frame begins.
    void Add(const DrawItem& item, const Affine& toPixels, const Rect& clip, std::vector<Quad>& quads);

private:
    struct Label {
        Rect rect;
        TextStyle style;
        TextLayout layout;
    };

    const TextLayout& LayoutOf(const DrawItem& item);

    Fonts fonts;
    GlyphCache glyphs;
    std::unordered_map<std::shared_ptr<const std::string>, Label> labels;
};

} // namespace qv
