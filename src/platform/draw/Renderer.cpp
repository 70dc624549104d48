/*
 * Draws a frame in two passes. The first turns each item into one or more quads, loading pictures
 * on the way; the second clears the surface and draws the quads that WithoutHiddenParts leaves, in
 * list order from back to front. Prepare sets up what all quads of an item share, and AddNineSlice
 * splits that quad for sprites with a border.
 */
#include "platform/draw/Renderer.h"

#include "platform/draw/Occlusion.h"

#include <cmath>

namespace qv {
namespace {

/// By how much a stretchable picture's rim shrinks to fit its rectangle.
float RimScale(const DrawItem& item)
{
    const Vec2 size = glm::abs(item.rect.Size());
    // Two rims must fit into the shorter side: a border of 20 in a height of 30 gives 30 / 40 =
    // 0.75. The border must not be 0.
    return std::min(1.0f, std::min(size.x, size.y) / (2 * item.sprite.Border()));
}

float DrawnDensity(const DrawItem& item, const Affine& toPixels)
{
    // A bordered sprite is judged by its rim, since its middle may stretch to any length without
    // needing finer pixels.
    const Vec2 stretch = item.sprite.Border() > 0 ? Vec2(RimScale(item)) : item.rect.Size() / item.sprite.Size();
    return std::max(glm::length(toPixels.xAxis * stretch.x), glm::length(toPixels.yAxis * stretch.y));
}

} // namespace

Renderer::Renderer(Surface& _surface, const std::filesystem::path& assetFolder)
    : surface(_surface), pictures(surface, assetFolder), text(surface, assetFolder)
{
}

void Renderer::Draw(const DrawList& list)
{
    const Viewport viewport(list.canvasSize, surface.Size(), list.screen.Size().x);

    // What is hidden is prepared too: rooms change behind a black screen, where the delay goes unseen.
    quads.clear();
    text.BeginFrame(list.language);
    for (const DrawItem& item : list.items) {
        const Quad quad = Prepare(item, viewport);
        if (item.text)
            text.Add(item, viewport.toPixels * item.transform, quad.clip, quads);
        else if (item.sprite.Border() > 0)
            AddNineSlice(item, viewport.toPixels * item.transform, quad);
        else
            quads.push_back(quad);
    }

    // Only now, since writing to a texture between two draws would make the graphics card wait.
    surface.Clear();
    for (const Quad& quad : WithoutHiddenParts(quads, surface.Size()))
        surface.Draw(quad);
    // Comes after the last draw, because the quads hold bare pointers to textures that this may
    // drop.
    pictures.EndFrame();
}

Quad Renderer::Prepare(const DrawItem& item, const Viewport& viewport)
{
    const Affine toPixels = viewport.toPixels * item.transform;
    Quad quad;
    quad.Place(toPixels, item.rect);
    quad.color = item.color;
    // Plain colour is solid all over; a picture replaces this with its own solid part below.
    quad.solid = quad.source;
    quad.clip = viewport.shown;
    if (item.clip) {
        const Rect clip = viewport.toPixels.BoundsOf(*item.clip);
        // Quad::clip must lie on whole pixels, which a scaled rectangle seldom does.
        quad.clip = quad.clip.Intersection({glm::round(clip.min), glm::round(clip.max)});
    }
    if (item.sprite) {
        const auto picture = pictures.Get(item.sprite, DrawnDensity(item, toPixels));
        quad.texture = picture.texture;
        quad.solid = picture.solid;
    }
    return quad;
}

void Renderer::AddNineSlice(const DrawItem& item, const Affine& toPixels, Quad quad)
{
    const Rect& rect = item.rect;
    const float rim = item.sprite.Border() * RimScale(item);
    const Vec2 sourceRim = item.sprite.Border() / item.sprite.Size();
    const std::array cuts{rect.min, rect.min + rim, rect.max - rim, rect.max};
    const std::array sourceCuts{Vec2(0), sourceRim, 1.0f - sourceRim, Vec2(1)};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            // Where the rims fill a side, no middle is left: a height of 30 with rims of 15 is cut
            // at 0, 15, 15 and 30.
            if (slice.Size().x <= 0 || slice.Size().y <= 0)
                continue;
            quad.Place(toPixels, slice);
            // The rectangle's y points upwards but the source's downwards, so row 0, the lowest,
            // takes the bottom of the picture: with a source rim of 0.25, the part from 0.75 to 1.
            quad.source = {{sourceCuts[column].x, 1 - sourceCuts[row + 1].y},
                           {sourceCuts[column + 1].x, 1 - sourceCuts[row].y}};
            quads.push_back(quad);
        }
    }
}

} // namespace qv
