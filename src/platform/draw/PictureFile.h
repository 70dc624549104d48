#pragma once

#include "platform/draw/Bitmap.h"

#include <array>
#include <functional>

namespace qv {

/// A baked picture: its pixels at full size and at every halving, each level compressed by itself. Reading
/// just the level that the screen calls for takes a small part of a frame, where a PNG would take several.
class PictureFile {
public:
    static constexpr const char* EXTENSION = ".picture";
    using StripReader = std::function<void(int top, const Bitmap& strip)>;

    /// The baked picture of that name.
    static PictureFile Named(const std::filesystem::path& assetFolder, const std::string& name);
    static void Write(const std::filesystem::path& path, Bitmap bitmap);

    /// Reads only the table of contents. This and every other read throws for a damaged file.
    explicit PictureFile(std::filesystem::path _path);

    /// Level 0 is the full size.
    Pixels SizeOf(int level) const;
    /// Where that level lets nothing through, even when filtered, in parts of the picture. It may be empty.
    Rect SolidPartOf(int level) const;
    /// The smallest level that is at least that wide, or else the largest there is.
    int LevelFor(float width) const;

    Bitmap Read(int level) const;
    /// A few rows at a time from the top, so that a large picture need not be held twice.
    void ReadStrips(int level, const StripReader& take) const;

private:
    struct Header {
        Pixels size{0};
        /// In pixels of the full size.
        Rect solid;
        /// Where each level begins in the file; 0 past the last.
        std::array<std::uint32_t, 12> offsets{};
    };

    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    Header header;
};

} // namespace qv
