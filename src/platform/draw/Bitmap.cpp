/*
 * Loads pictures as RGBA pixels multiplied by their alpha, and derives from them a view for SDL,
 * an opaque rectangle and a half-size copy. Load is the one place here that multiplies by alpha;
 * the other methods take the pixels as they stand, and Halved can therefore average all four
 * channels alike.
 */
#include "platform/draw/Bitmap.h"

#include "platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace qv {

Bitmap Bitmap::Load(const std::filesystem::path& png)
{
    const std::string action = "load " + png.string();
    auto file = Own(IMG_Load(png.c_str()), SDL_FreeSurface, action);
    // SDL_ConvertPixels takes no palette, so indexed pixels must first get their colours from the
    // surface that holds one.
    if (SDL_ISPIXELFORMAT_INDEXED(file->format->format))
        file = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface, action);

    Bitmap bitmap({file->w, file->h});
    if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                          bitmap.pixels.data(), bitmap.Pitch()) != 0)
        ThrowSdlError(action);
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto weigh = [&pixel](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        if (pixel.a != 255)
            pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& png) const
{
    if (IMG_SavePNG(AsSurface().get(), png.c_str()) != 0)
        ThrowSdlError("write " + png.string());
}

std::shared_ptr<SDL_Surface> Bitmap::AsSurface() const
{
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface, and its
    // vector must not reallocate meanwhile.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32, Pitch(),
                                                  SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface, "view a bitmap");
}

Rect Bitmap::SolidPart() const
{
    const auto isSolid = [this](Pixels low, Pixels high) {
        // Refusing what lies beyond the picture stops each side at the border, and gives an empty
        // bitmap an empty result.
        if (low != glm::max(low, 0) || high != glm::min(high, size))
            return false;
        for (int y = low.y; y < high.y; ++y)
            for (int x = low.x; x < high.x; ++x)
                if (At(x, y).a != 255)
                    return false;
        return true;
    };

    // The four sides move outwards in turns, each for as long as it can.
    Pixels low = size / 2;
    Pixels high = low + 1;
    if (!isSolid(low, high))
        return {};
    // Ends after a round in which no side moved. Each test looks only at the next row or column,
    // as the rest is known to be opaque.
    for (Pixels before(0); std::exchange(before, high - low) != high - low;) {
        low.x -= isSolid({low.x - 1, low.y}, {low.x, high.y});
        high.x += isSolid({high.x, low.y}, {high.x + 1, high.y});
        low.y -= isSolid({low.x, low.y - 1}, {high.x, low.y});
        high.y += isSolid({low.x, high.y}, {high.x, high.y + 1});
    }
    return {low, high};
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            // At an odd width the last column counts twice: of 5 columns, the third mean takes
            // column 4 as both left and right. Rows do the same.
            const int right = std::min(left + 1, size.x - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace qv
