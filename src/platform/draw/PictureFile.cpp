/*
 * Writes and reads pictures stored as a header followed by levels, each half the size of the one
 * before. A level is a run of strips, and a strip is a 32-bit length followed by zstd data. The
 * header holds the full size, the solid part and the level offsets; strip sizes are not stored but
 * computed by SizeOf, so writer and reader must agree on halving and on STRIP_ROWS.
 */
#include "platform/draw/PictureFile.h"

#include <glm/common.hpp>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace qv {
namespace {

constexpr int COMPRESSION_LEVEL = 12;
constexpr int STRIP_ROWS = 64;
constexpr int SMALLEST_SIDE = 8;
constexpr int LARGEST_SIDE = 8192;

bool Contrasts(Pixel a, Pixel b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 12;
}

/// The blended pixels along outlines are most of what a drawing costs to store, and nobody can tell their
/// exact shades. They get sixteen to a channel; areas and gradients stay as they are.
Bitmap WithCoarseEdges(const Bitmap& exact)
{
    // Rounds to the nearest multiple of 17: 100 becomes 108 / 17 * 17 = 102. 0 and 255 stay, so
    // opaque pixels remain opaque and the solid part still holds.
    const auto coarse = [](int channel) { return static_cast<std::uint8_t>((channel + 8) / 17 * 17); };
    Bitmap result = exact;
    for (int y = 1; y + 1 < exact.size.y; ++y) {
        for (int x = 1; x + 1 < exact.size.x; ++x) {
            const Pixel pixel = exact.At(x, y);
            // Only a pixel that differs from both neighbours on an axis is taken for an outline;
            // the border of a flat area differs on one side. Reading from the exact copy keeps
            // changed pixels from swaying the next ones.
            if ((Contrasts(pixel, exact.At(x - 1, y)) && Contrasts(pixel, exact.At(x + 1, y))) ||
                (Contrasts(pixel, exact.At(x, y - 1)) && Contrasts(pixel, exact.At(x, y + 1))))
                result.At(x, y) = {coarse(pixel.r), coarse(pixel.g), coarse(pixel.b), coarse(pixel.a)};
        }
    }
    return result;
}

/// Appends the bytes with their length before them.
void Pack(std::span<const std::byte> bytes, std::ostream& file)
{
    std::vector<char> packed(ZSTD_compressBound(bytes.size()));
    const auto length = static_cast<std::uint32_t>(
        ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), COMPRESSION_LEVEL));
    file.write(reinterpret_cast<const char*>(&length), sizeof length).write(packed.data(), length);
}

/// False unless the file holds next what fills the bytes exactly.
bool Unpack(std::istream& file, std::span<std::byte> bytes)
{
    std::uint32_t length = 0;
    // The bound keeps a damaged length from calling for a huge buffer.
    if (!file.read(reinterpret_cast<char*>(&length), sizeof length) || length > ZSTD_compressBound(bytes.size()))
        return false;
    std::vector<char> packed(length);
    return file.read(packed.data(), length) &&
           ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), length) == bytes.size();
}

} // namespace

PictureFile PictureFile::Named(const std::filesystem::path& assetFolder, const std::string& name)
{
    return PictureFile(assetFolder / "art" / (name + EXTENSION));
}

void PictureFile::Write(const std::filesystem::path& path, Bitmap bitmap)
{
    Header header{bitmap.size, bitmap.SolidPart()};
    std::ofstream file(path, std::ios::binary);
    // Leaves room for the header, which is written last, once the offsets are known.
    file.seekp(sizeof header);
    for (std::uint32_t& offset : header.offsets) {
        offset = file.tellp();
        // Only the stored copy is coarsened. Halving goes on from the exact pixels, so the error
        // does not build up from level to level.
        const Bitmap stored = WithCoarseEdges(bitmap);
        for (int top = 0; top < bitmap.size.y; top += STRIP_ROWS) {
            const int rows = std::min(STRIP_ROWS, bitmap.size.y - top);
            Pack(std::as_bytes(std::span(&stored.At(0, top), rows * bitmap.size.x)), file);
        }
        bitmap = bitmap.Halved();
        // Level 0 is stored however small it is. A picture of 100 by 40 gets 50 by 20 and 25 by 10
        // as well, but not 13 by 5.
        if (std::min(bitmap.size.x, bitmap.size.y) < SMALLEST_SIDE)
            break;
    }
    if (!file.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header).flush())
        throw std::runtime_error("cannot write " + path.string());
}

PictureFile::PictureFile(std::filesystem::path _path) : path(std::move(_path))
{
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        header.size != glm::clamp(header.size, 1, LARGEST_SIDE))
        Fail();
}

Pixels PictureFile::SizeOf(int level) const
{
    // Equals halving and rounding up that many times, as Halved does: 25 at level 2 gives (24 >>
    // 2) + 1 = 7, by way of 13.
    return ((header.size - 1) >> level) + 1;
}

Rect PictureFile::SolidPartOf(int level) const
{
    // Halving and filtering smear what lies beside it inwards. Nothing lies beyond the picture's own edges.
    const Vec2 size(header.size);
    const Vec2 smear(3 << level);
    const auto [low, high] = header.solid;
    // The sign is 0 for a side on the picture's edge, which therefore stays. At width 100 and
    // level 1, a solid part from 0 to 80 shrinks by 6 on the right only and ends at 0.74. A narrow
    // part may come out inverted, which AreaOf counts as empty.
    return {(low + smear * glm::sign(low)) / size, (high - smear * glm::sign(size - high)) / size};
}

int PictureFile::LevelFor(float width) const
{
    int next = 1;
    // With levels 400, 200 and 100 wide, a width of 150 stops at 100 and returns level 1.
    while (next < std::ssize(header.offsets) && header.offsets[next] != 0 && SizeOf(next).x >= width)
        ++next;
    return next - 1;
}

Bitmap PictureFile::Read(int level) const
{
    Bitmap whole(SizeOf(level));
    ReadStrips(level, [&whole](int top, const Bitmap& strip) { std::ranges::copy(strip.pixels, &whole.At(0, top)); });
    return whole;
}

void PictureFile::ReadStrips(int level, const StripReader& take) const
{
    std::ifstream file(path, std::ios::binary);
    file.seekg(header.offsets.at(level));
    const Pixels size = SizeOf(level);
    Bitmap strip;
    for (int top = 0; top < size.y; top += STRIP_ROWS) {
        // The last strip holds what remains: 150 rows come as 64, 64 and 22. The buffer is reused,
        // so the taker must copy what it wants to keep.
        strip.size = {size.x, std::min(STRIP_ROWS, size.y - top)};
        strip.pixels.resize(strip.size.x * strip.size.y);
        if (!Unpack(file, std::as_writable_bytes(std::span(strip.pixels))))
            Fail();
        take(top, strip);
    }
}

void PictureFile::Fail() const
{
    throw std::runtime_error("cannot read the picture " + path.string());
}

} // namespace qv
