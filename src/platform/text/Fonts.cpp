/*
 * Turns characters into advances, kerning and white bitmaps with SDL_ttf, taking each from one of
 * two font files. FaceOf picks the face, and AtSize sets it to the wanted size just before a call
 * that depends on it, since measuring and drawing share one font object. Measures are taken at one
 * large size, kept in maps and returned in ems, while Rasterise works at the size asked for and
 * keeps nothing.
 */
#include "platform/text/Fonts.h"

#include "platform/MappedFile.h"
#include "platform/Sdl.h"
#include "platform/text/Utf8.h"

#include <SDL_ttf.h>
#include <glm/common.hpp>

#include <utility>

namespace qv {
namespace {

/// Large enough that measures in whole pixels are exact for our purposes.
constexpr int MEASURING_SIZE = 1000;

// The face to open within the CJK file. Every code but "ja" and "ko", the empty one too, gives 2.
int CjkIndexOf(std::string_view language)
{
    if (language == "ja")
        return 0;
    return language == "ko" ? 1 : 2;
}

Owned<TTF_Font> OpenFont(std::span<const std::byte> bytes, int index)
{
    // The library counts its users.
    if (TTF_Init() != 0)
        ThrowSdlError("start the font library");
    // The font is closed before its TTF_Quit, since the last one shuts the library down.
    const auto close = [](TTF_Font* font) {
        TTF_CloseFont(font);
        TTF_Quit();
    };
    // The stream reads the bytes in place, so they must outlive the font; SDL_TRUE hands the
    // stream itself over to the library.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    auto font = Own<TTF_Font>(TTF_OpenFontIndexRW(stream, SDL_TRUE, MEASURING_SIZE, index), close, "open a font");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// `pen` is where the pen stands within the drawn surface. Without ink `low` and `high` keep their
// starting values, so a surface 10 wide gives -1 - 10 + 1 = -10, which is raised to 0 for an empty
// bitmap.
Fonts::Raster CutToInk(const SDL_Surface& drawn, Pixels pen)
{
    const auto coverage = [&drawn](Pixels at) {
        // The pitch is in bytes and a pixel takes four.
        const auto* pixels = static_cast<const Uint32*>(drawn.pixels);
        return static_cast<std::uint8_t>(pixels[at.y * drawn.pitch / 4 + at.x] >> drawn.format->Ashift);
    };
    Pixels low(drawn.w, drawn.h);
    Pixels high(-1);
    for (Pixels at(0); at.y < drawn.h; ++at.y) {
        for (at.x = 0; at.x < drawn.w; ++at.x) {
            if (coverage(at) > 0) {
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
    }

    Bitmap ink(glm::max(high - low + 1, 0));
    for (Pixels at(0); at.y < ink.size.y; ++at.y) {
        for (at.x = 0; at.x < ink.size.x; ++at.x) {
            const std::uint8_t value = coverage(low + at);
            ink.At(at.x, at.y) = {value, value, value, value};
        }
    }
    return {std::move(ink), low - pen};
}

} // namespace

/// One face of a font file, at one size at a time.
class Fonts::Face {
public:
    Face(const std::filesystem::path& path, int index) : file(path), font(OpenFont(file.Bytes(), index)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font.get(), character) != 0; }

    TTF_Font* AtSize(int emPixels)
    {
        if (std::exchange(size, emPixels) != emPixels)
            TTF_SetFontSize(font.get(), emPixels);
        return font.get();
    }

private:
    /// In memory, since the font library reads a few bytes at a time from all over it.
    MappedFile file;
    // Declared after the file, so that it is closed before the memory it reads from goes away.
    Owned<TTF_Font> font;
    // Has to match the size OpenFont sets, or the first AtSize could skip a change that is needed.
    int size = MEASURING_SIZE;
};

Fonts::Fonts(std::filesystem::path _assetFolder)
    : assetFolder(std::move(_assetFolder)), mainFace(std::make_unique<Face>(assetFolder / MAIN_FILE, 0)),
      cjkIndex(CjkIndexOf(""))
{
}

Fonts::~Fonts() = default;

bool Fonts::SetLanguage(std::string_view code)
{
    if (std::exchange(cjkIndex, CjkIndexOf(code)) == CjkIndexOf(code))
        return false;
    // Widths from ShapedWidth stay, as they come from the main font alone, but an advance may have
    // come from the old CJK face.
    cjkFace.reset();
    advances.clear();
    return true;
}

Fonts::Face& Fonts::FaceOf(char32_t character)
{
    if (mainFace->Has(character))
        return *mainFace;
    if (!cjkFace)
        cjkFace = std::make_unique<Face>(assetFolder / CJK_FILE, cjkIndex);
    // Also the answer when neither font has the character, which is why HasGlyph asks the face
    // once more.
    return *cjkFace;
}

bool Fonts::HasGlyph(char32_t character)
{
    return FaceOf(character).Has(character);
}

float Fonts::Advance(char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = FaceOf(character).AtSize(MEASURING_SIZE);
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

float Fonts::Kerning(char32_t left, char32_t right)
{
    // The bars cancel out. With 0.2 for a bar and 0.6 for each letter, a pair measuring 1.55 gives
    // 1.55 - 1 - 1 + 0.4 = -0.05.
    if (!mainFace->Has(left) || !mainFace->Has(right))
        return 0;
    // Only the shaper reads this font's kerning, so whole strings are measured.
    return ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
}

float Fonts::ShapedWidth(const std::u32string& text)
{
    const auto [entry, isNew] = shapedWidths.try_emplace(text);
    if (isNew) {
        int pixels = 0;
        TTF_SizeUTF8(mainFace->AtSize(MEASURING_SIZE), fmt::format("|{}|", EncodeUtf8(text)).c_str(), &pixels, nullptr);
        entry->second = static_cast<float>(pixels) / MEASURING_SIZE;
    }
    return entry->second;
}

Fonts::Raster Fonts::Rasterise(char32_t character, int emPixels)
{
    TTF_Font* font = FaceOf(character).AtSize(emPixels);
    const Owned<SDL_Surface> drawn(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // A character without width gives no surface.
    if (!drawn)
        return {Bitmap(), Pixels(0)};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Ink that starts left of the pen or rises above the ascent moves the pen right or down within
    // the surface.
    return CutToInk(*drawn, {std::max(0, -left), std::max(top, TTF_FontAscent(font))});
}

} // namespace qv
