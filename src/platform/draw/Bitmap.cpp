#include "platform/draw/Bitmap.h"

#include "platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>

namespace qv {

Bitmap Bitmap::Load(const std::filesystem::path& png)
{
    const std::string action = "load " + png.string();
    auto file = Own(IMG_Load(png.c_str()), SDL_FreeSurface, action);
    if (SDL_ISPIXELFORMAT_INDEXED(file->format->format))
        file = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface, action);

    Bitmap bitmap({file->w, file->h});
    if (SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch, SDL_PIXELFORMAT_RGBA32,
                          bitmap.pixels.data(), bitmap.Pitch()) != 0)
        ThrowSdlError(action);
    for (Pixel& pixel : bitmap.pixels) {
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
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32, Pitch(),
                                                  SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface, "view a bitmap");
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const
{
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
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
