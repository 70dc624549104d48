/*
 * Rasterises quads into a bitmap, one pixel row at a time. Draw asks Crossings which stretch of
 * the row lies inside the quad, maps the middle of each pixel there back into the texture, samples
 * and tints it, and blends it over what the bitmap holds. Colours stay multiplied by alpha
 * throughout, as floats from 0 to 255 until they are stored.
 */
#include "platform/draw/BitmapSurface.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

glm::vec4 Channels(Pixel pixel)
{
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Pixels size) : texels(size) {}

    void Write(Pixels topLeft, const Bitmap& bitmap) override
    {
        // The texture may be wider than the bitmap, so rows are copied singly. The bitmap must fit
        // into the texture from topLeft on.
        for (int y = 0; y < bitmap.size.y; ++y)
            std::copy_n(&bitmap.At(0, y), bitmap.size.x, &texels.At(topLeft.x, topLeft.y + y));
    }

    glm::vec4 Sample(Vec2 share) const
    {
        // Texel middles lie at halves: share 0.5 of 4 texels gives 1.5, an even mix of texels 1
        // and 2. The clamp repeats the outermost texels instead of reading past them.
        const Vec2 point = glm::clamp(share * Vec2(texels.size) - 0.5f, Vec2(0), Vec2(texels.size - 1));
        const Pixels low(point);
        const Pixels high = glm::min(low + 1, texels.size - 1);
        const Vec2 weight = point - Vec2(low);
        const auto row = [&](int y) {
            return glm::mix(Channels(texels.At(low.x, y)), Channels(texels.At(high.x, y)), weight.x);
        };
        return glm::mix(row(low.y), row(high.y), weight.y);
    }

private:
    Bitmap texels;
};

/// The first pixel whose middle is not before `edge`, kept between two limits.
int FirstPixel(float edge, float low, float high)
{
    // The limits apply before the cast, because Crossings may hand in the largest float, which no
    // int can hold.
    return static_cast<int>(std::max(low, std::min(high, std::ceil(edge - 0.5f))));
}

/// Where a level line enters and leaves the quad.
std::pair<float, float> Crossings(const Quad& quad, float y)
{
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < quad.corners.size(); ++i) {
        Vec2 from = quad.corners[i];
        Vec2 to = quad.corners[(i + 1) % quad.corners.size()];
        // Always downwards, so that neighbours round their shared edge alike.
        if (from.y > to.y)
            std::swap(from, to);
        // The lower end is left out, so a corner where one edge runs on into the next counts once.
        // Level edges are always skipped, which keeps the division below from dividing by zero.
        if (y < from.y || y >= to.y)
            continue;
        const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // For a row that misses the quad, left stays above right, and Draw's loop over x does nothing.
    return {left, right};
}

} // namespace

std::unique_ptr<Texture> BitmapSurface::MakeTexture(Pixels size)
{
    return std::make_unique<BitmapTexture>(size);
}

void BitmapSurface::Clear()
{
    std::ranges::fill(bitmap.pixels, Pixel{0, 0, 0, 255});
}

void BitmapSurface::Draw(const Quad& quad)
{
    // The cast is unchecked: the texture must be one that a BitmapSurface made, or null for plain
    // colour.
    const auto* texture = static_cast<const BitmapTexture*>(quad.texture);
    const Affine frame = quad.Frame();
    const glm::vec4 color = glm::clamp(glm::vec4(quad.color.r, quad.color.g, quad.color.b, quad.color.a), 0.0f, 1.0f);
    const glm::vec4 tint = color * glm::vec4(color.a, color.a, color.a, 1);
    const Rect bounds = Rect::Around(quad.corners);
    const Rect& clip = quad.clip;

    const int bottom = FirstPixel(bounds.max.y, clip.min.y, clip.max.y);
    for (int y = FirstPixel(bounds.min.y, clip.min.y, clip.max.y); y < bottom; ++y) {
        const auto [left, right] = Crossings(quad, y + 0.5f);
        const int end = FirstPixel(right, clip.min.x, clip.max.x);
        for (int x = FirstPixel(left, clip.min.x, clip.max.x); x < end; ++x) {
            const glm::vec4 texel =
                texture ? texture->Sample(quad.source.min + frame.Unmap(Vec2(x, y) + 0.5f) * quad.source.Size())
                        : glm::vec4(255);
            const glm::vec4 paint = texel * tint;
            Pixel& pixel = bitmap.At(x, y);
            // Adding 0.5 rounds to nearest: a channel of 100 at alpha 128 over 50 gives 100 + 24.9
            // + 0.5, stored as 125.
            const glm::vec<4, std::uint8_t> mixed(paint + Channels(pixel) * (1 - paint.a / 255) + 0.5f);
            pixel = {mixed.r, mixed.g, mixed.b, 255};
        }
    }
}

} // namespace qv
