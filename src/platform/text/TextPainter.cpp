#include "platform/text/TextPainter.h"

#include <algorithm>

namespace qv {

TextPainter::TextPainter(Surface& surface, const std::filesystem::path& assetFolder)
    : fonts(assetFolder), glyphs(surface, fonts)
{
}

void TextPainter::BeginFrame(std::string_view language)
{
    if (fonts.SetLanguage(language) || glyphs.IsOvergrown()) {
        glyphs.Clear();
        labels.clear();
    }
    // A text that nobody else holds will never be shown again.
    std::erase_if(labels, [](const auto& entry) { return entry.first.use_count() == 1; });
}

const TextLayout& TextPainter::LayoutOf(const DrawItem& item)
{
    const auto [entry, isNew] = labels.try_emplace(item.text);
    Label& label = entry->second;
    if (isNew || label.rect != item.rect || label.style != item.style)
        label = {item.rect, item.style, TextLayout::Of(*item.text, item.rect, item.style, fonts)};
    return label.layout;
}

void TextPainter::Add(const DrawItem& item, const Affine& toPixels, const Rect& clip, std::vector<Quad>& quads)
{
    const TextLayout& layout = LayoutOf(item);
    const float em = item.style.fontSize * layout.scale;
    const int size = GlyphCache::SizeFor(em * std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)));

    const auto paint = [&](GlyphCache::Shape GlyphCache::Glyph::*layer, Color color) {
        const auto first = std::ssize(quads);
        Quad quad;
        quad.color = color;
        quad.clip = clip;
        for (const auto& [character, pen] : layout.glyphs) {
            const GlyphCache::Shape& shape = glyphs.Get(character, size).*layer;
            quad.texture = shape.texture;
            quad.source = shape.source;
            quad.Place(toPixels, {pen + shape.bounds.min * em, pen + shape.bounds.max * em});
            if (shape.texture)
                quads.push_back(quad);
        }
        // Every change of texture is a draw call, and within one colour the order does not show.
        std::ranges::sort(quads.begin() + first, quads.end(), {}, &Quad::texture);
    };
    // The outline lies under the fill as well. It fades sooner, or a fading text would turn dark.
    if (const Color outline = item.style.outline; outline.a > 0)
        paint(&GlyphCache::Glyph::outline, outline.WithAlpha(outline.a * item.color.a * item.color.a));
    paint(&GlyphCache::Glyph::fill, item.color);
}

} // namespace qv
