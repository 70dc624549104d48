#pragma once

#include "platform/draw/Surface.h"
#include "platform/text/Fonts.h"

#include <unordered_map>

namespace qv {

/// Keeps rasterised glyphs and their outlines, in a few sizes, packed into shared textures.
class GlyphCache {
public:
    /// A white shape; without a texture when there is no ink.
    struct Shape {
        const Texture* texture = nullptr;
        Rect source;
        /// In ems from the pen, y upwards.
        Rect bounds;
    };
    struct Glyph {
        Shape outline;
        Shape fill;
    };

    GlyphCache(Surface& _surface, Fonts& _fonts) : surface(_surface), fonts(_fonts) {}

    /// The size to ask for when an em is drawn that many pixels high.
    static int SizeFor(float emPixels);
    /// Valid until the cache is cleared.
    const Glyph& Get(char32_t character, int size);
    bool IsOvergrown() const;
    void Clear();

private:
    Shape Store(const Fonts::Raster& raster, int size);

    Surface& surface;
    Fonts& fonts;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    /// The last page fills row by row.
    Pixels cursor{0};
    int rowHeight = 0;
};

} // namespace qv
