#include "platform/draw/Renderer.h"

#include <cmath>

namespace qv {
namespace {

/// By how much a stretchable picture's rim shrinks to fit its rectangle.
float RimScale(const DrawItem& item)
{
    const Vec2 size = glm::abs(item.rect.Size());
    return std::min(1.0f, std::min(size.x, size.y) / (2 * item.sprite.Border()));
}

float DrawnDensity(const DrawItem& item, const Affine& toPixels)
{
    const Vec2 stretch = item.sprite.Border() > 0 ? Vec2(RimScale(item)) : item.rect.Size() / item.sprite.Size();
    return std::max(glm::length(toPixels.xAxis * stretch.x), glm::length(toPixels.yAxis * stretch.y));
}

bool Hides(const Quad& quad, const Rect& area)
{
    const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
    if (!quad.opaque || !upright)
        return false;
    const Rect covered = Rect::Around(quad.corners).Intersection(quad.clip);
    return covered.Contains(area.min + 0.25f) && covered.Contains(area.max - 0.25f);
}

} // namespace

Renderer::Renderer(Surface& _surface, const std::filesystem::path& assetFolder)
    : surface(_surface), pictures(surface, assetFolder), text(surface, assetFolder)
{
}

void Renderer::Draw(const DrawList& list)
{
    const Viewport viewport(list.canvasSize, surface.Size());

    // Hidden pictures are loaded too: rooms change behind a black screen, where the delay goes unseen.
    size_t first = 0;
    for (size_t i = 0; i < list.items.size(); ++i)
        if (Hides(Prepare(list.items[i], viewport), viewport.area))
            first = i;

    surface.Clear();
    text.BeginFrame(list.language);
    for (const DrawItem& item : std::span(list.items).subspan(first)) {
        const Quad quad = Prepare(item, viewport);
        if (quad.clip.Size().x <= 0 || quad.clip.Size().y <= 0)
            continue;
        if (item.text)
            text.Draw(item, viewport.toPixels * item.transform, quad.clip);
        else if (item.sprite.Border() > 0)
            DrawNineSlice(item, viewport.toPixels * item.transform, quad);
        else
            surface.Draw(quad);
    }
    pictures.EndFrame();
}

Quad Renderer::Prepare(const DrawItem& item, const Viewport& viewport)
{
    const Affine toPixels = viewport.toPixels * item.transform;
    Quad quad;
    quad.Place(toPixels, item.rect);
    quad.color = item.color;
    quad.opaque = !item.text && item.color.a >= 1;
    quad.clip = viewport.area;
    if (item.clip) {
        const Rect clip = viewport.toPixels.BoundsOf(*item.clip);
        quad.clip = quad.clip.Intersection({glm::round(clip.min), glm::round(clip.max)});
    }
    if (item.sprite) {
        const auto picture = pictures.Get(item.sprite, DrawnDensity(item, toPixels));
        quad.texture = picture.texture;
        quad.opaque = quad.opaque && picture.opaque;
    }
    return quad;
}

void Renderer::DrawNineSlice(const DrawItem& item, const Affine& toPixels, Quad quad)
{
    const Rect& rect = item.rect;
    const float rim = item.sprite.Border() * RimScale(item);
    const Vec2 sourceRim = item.sprite.Border() / item.sprite.Size();
    const std::array cuts{rect.min, rect.min + rim, rect.max - rim, rect.max};
    const std::array sourceCuts{Vec2(0), sourceRim, 1.0f - sourceRim, Vec2(1)};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            if (slice.Size().x <= 0 || slice.Size().y <= 0)
                continue;
            quad.Place(toPixels, slice);
            quad.source = {{sourceCuts[column].x, 1 - sourceCuts[row + 1].y},
                           {sourceCuts[column + 1].x, 1 - sourceCuts[row].y}};
            surface.Draw(quad);
        }
    }
}

} // namespace qv
