#include "platform/draw/PictureCache.h"

#include <algorithm>

namespace qv {
namespace {

/// A texture may be stretched by this much before a finer one is called for.
constexpr float STRETCH = 1.1f;
constexpr int LARGE_TEXELS = 400 * 400;
constexpr int SMALLEST_SIDE = 16;
constexpr int IDLE_FRAMES = 600;
constexpr int IDLE_TEXELS = 4'000'000;

bool Suffices(float textureDensity, float drawnDensity)
{
    return textureDensity * STRETCH >= drawnDensity;
}

} // namespace

PictureCache::Picture PictureCache::Get(Sprite sprite, float drawnDensity, float plainDensity)
{
    Entry& entry = entries[sprite.Id()];
    if (entry.levels.empty() || (!entry.complete && !Suffices(entry.density, drawnDensity)))
        entry = Load(sprite, drawnDensity, plainDensity);
    entry.lastFrame = frame;

    size_t level = 0;
    for (float next = entry.density / 2; level + 1 < entry.levels.size() && Suffices(next, drawnDensity); next /= 2)
        ++level;
    return {entry.levels[level].get(), entry.opaque};
}

PictureCache::Entry PictureCache::Load(Sprite sprite, float drawnDensity, float plainDensity)
{
    Bitmap bitmap = Bitmap::Load(folder / (sprite.Name() + ".png"));
    const auto density = [&] { return bitmap.size.x / sprite.Size().x; };
    const auto canHalve = [&] { return std::min(bitmap.size.x, bitmap.size.y) >= SMALLEST_SIDE; };

    // What pops up from nothing would otherwise be loaded again at every doubling.
    const float wanted = std::max(drawnDensity, plainDensity);
    Entry entry;
    entry.complete = true;
    while (canHalve() && Suffices(density() / 2, wanted)) {
        bitmap = bitmap.Halved();
        entry.complete = false;
    }
    entry.density = density();
    entry.opaque = bitmap.IsOpaque();
    entry.texels = bitmap.size.x * bitmap.size.y;

    while (true) {
        entry.levels.push_back(surface.MakeTexture(bitmap.size));
        entry.levels.back()->Write(Pixels(0), bitmap);
        if (!canHalve() || (entry.texels >= LARGE_TEXELS && !Suffices(density() / 2, drawnDensity)))
            return entry;
        bitmap = bitmap.Halved();
    }
}

void PictureCache::EndFrame()
{
    std::vector<std::pair<std::int64_t, int>> idle;
    for (const auto& [id, entry] : entries)
        if (entry.texels >= LARGE_TEXELS && entry.lastFrame != frame)
            idle.emplace_back(frame - entry.lastFrame, id);
    std::ranges::sort(idle);

    int texels = 0;
    for (const auto& [age, id] : idle) {
        texels += entries.at(id).texels;
        if (age > IDLE_FRAMES || texels > IDLE_TEXELS)
            entries.erase(id);
    }
    ++frame;
}

} // namespace qv
