/*
 * Serves glyphs as quads on shared textures, drawing each the first time it is asked for at a
 * size. Get has the fonts rasterise it, Thickened grows a copy for the outline, and Store packs
 * both into the last page. The cache never empties itself: IsOvergrown only reports, and Clear is
 * left to the caller.
 */
#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr std::array SIZES{12, 17, 24, 34, 48, 68, 96, 136, 192};
/// A glyph lands between pixels, which blurs it less when it has some detail to spare.
constexpr float OVERSAMPLING = 1.15f;
constexpr float OUTLINE_EMS = 0.09f;
constexpr int PAGE_SIDE = 1024;
constexpr size_t MOST_PAGES = 4;

Fonts::Raster Padded(const Fonts::Raster& raster, int margin)
{
    Bitmap padded(raster.bitmap.size + 2 * margin);
    for (int y = 0; y < raster.bitmap.size.y; ++y)
        std::copy_n(&raster.bitmap.At(0, y), raster.bitmap.size.x, &padded.At(margin, margin + y));
    return {std::move(padded), raster.offset - margin};
}

/// The glyph grown on all sides, by stamping a disc on every pixel of its edge.
Fonts::Raster Thickened(const Fonts::Raster& raster, float radius)
{
    // A radius of 4.32 reaches 5 pixels. There the depth is -0.68, or -173, so a full pixel of 255
    // still leaves 82 and the rim fades out softly.
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<Pixels, int>> disc;
    for (Pixels step(-reach); step.y <= reach; ++step.y)
        for (step.x = -reach; step.x <= reach; ++step.x)
            if (const float depth = radius - glm::length(Vec2(step)); depth > -1)
                disc.emplace_back(step, static_cast<int>(depth * 255));

    const Fonts::Raster thin = Padded(raster, reach);
    Fonts::Raster thick = thin;
    const auto ink = [&thin](int x, int y) { return thin.bitmap.At(x, y).a; };
    for (int y = reach; y < thin.bitmap.size.y - reach; ++y) {
        for (int x = reach; x < thin.bitmap.size.x - reach; ++x) {
            const int here = ink(x, y);
            // A full pixel with four full neighbours is inside the glyph, and stamping it would
            // only cost time.
            if (here == 0 || std::min({ink(x, y), ink(x - 1, y), ink(x + 1, y), ink(x, y - 1), ink(x, y + 1)}) == 255)
                continue;
            for (const auto& [step, depth] : disc) {
                Pixel& pixel = thick.bitmap.At(x + step.x, y + step.y);
                // The lower bound is what the pixel already holds, so overlapping discs never make
                // it fainter.
                const auto value = static_cast<std::uint8_t>(std::clamp<int>(depth + here, pixel.a, 255));
                pixel = {value, value, value, value};
            }
        }
    }
    return thick;
}

} // namespace

int GlyphCache::SizeFor(float emPixels)
{
    // The search stops short of the last size, which thus serves everything larger. 30 pixels
    // become 34.5 and give 48; 400 give 192.
    return *std::lower_bound(SIZES.begin(), SIZES.end() - 1, emPixels * OVERSAMPLING);
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, int size)
{
    // The size fills the upper 32 bits of the key and the character the lower. A glyph without ink
    // keeps its empty entry and is not drawn again.
    const auto [entry, isNew] = glyphs.try_emplace(static_cast<std::uint64_t>(size) << 32 | character);
    if (isNew) {
        if (const Fonts::Raster raster = fonts.Rasterise(character, size); !raster.bitmap.pixels.empty())
            entry->second = {Store(Thickened(raster, OUTLINE_EMS * size), size), Store(raster, size)};
    }
    return entry->second;
}

GlyphCache::Shape GlyphCache::Store(const Fonts::Raster& raster, int size)
{
    // The quad ends in the middle of a clear margin, so filtering neither cuts the ink nor reaches a neighbour.
    const auto [bitmap, offset] = Padded(raster, 2);
    if (cursor.x + bitmap.size.x > PAGE_SIDE) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    // Checked after the row change, which may have moved the cursor too far down. The old page
    // stays, as glyphs still point to it.
    if (pages.empty() || cursor.y + bitmap.size.y > PAGE_SIDE) {
        pages.push_back(surface.MakeTexture(Pixels(PAGE_SIDE)));
        cursor = Pixels(0);
        rowHeight = 0;
    }
    pages.back()->Write(cursor, bitmap);

    const Rect source{Vec2(cursor + 1) / Vec2(PAGE_SIDE), Vec2(cursor + bitmap.size - 1) / Vec2(PAGE_SIDE)};
    // One of the two margin pixels is left out on each side, as in `source`, so that both
    // rectangles cover the same pixels.
    const Vec2 topLeft = Vec2(offset + 1) / Vec2(size);
    const Vec2 bottomRight = Vec2(offset + bitmap.size - 1) / Vec2(size);
    cursor.x += bitmap.size.x;
    rowHeight = std::max(rowHeight, bitmap.size.y);
    // The raster counts y downwards and the bounds upwards, so the bottom edge, negated, becomes
    // the minimum.
    return {pages.back().get(), source, {{topLeft.x, -bottomRight.y}, {bottomRight.x, -topLeft.y}}};
}

bool GlyphCache::IsOvergrown() const
{
    return pages.size() > MOST_PAGES;
}

void GlyphCache::Clear()
{
    // The glyphs hold plain pointers to the pages, so they have to go along with them.
    glyphs.clear();
    // The first page is written over, which is quicker than making a new one.
    pages.resize(std::min<size_t>(pages.size(), 1));
    cursor = Pixels(0);
    rowHeight = 0;
}

} // namespace qv
