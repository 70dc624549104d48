#pragma once

#include "platform/draw/Bitmap.h"

#include <map>
#include <memory>
#include <string_view>

namespace qv {

/// The game's typefaces as one: each character comes from the main font when that has it, else from the
/// CJK font, which is opened only then. Lengths are in ems.
class Fonts {
public:
    static constexpr const char* MAIN_FILE = "fonts/RobotoSlab-Bold.otf";
    static constexpr const char* CJK_FILE = "fonts/NotoSansCJK-Bold.ttc";

    /// A white glyph, cut to its ink.
    struct Raster {
        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's top left, y downwards.
        Pixels offset{0};
    };

    explicit Fonts(std::filesystem::path _assetFolder);
    ~Fonts();

    /// Chooses among the regional shapes of Chinese characters. True when that changes them.
    bool SetLanguage(std::string_view code);

    bool HasGlyph(char32_t character);
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    Raster Rasterise(char32_t character, int emPixels);

private:
    class Face;

    Face& FaceOf(char32_t character);
    /// In the main font, between two bars that keep a glyph's overhang out of the result.
    float ShapedWidth(const std::u32string& text);

    std::filesystem::path assetFolder;
    std::unique_ptr<Face> mainFace;
    std::unique_ptr<Face> cjkFace;
    int cjkIndex;
    std::map<char32_t, float> advances;
    std::map<std::u32string, float> shapedWidths;
};

} // namespace qv
