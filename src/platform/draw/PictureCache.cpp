/*
 * Maps a sprite and the density it is drawn at to a texture of a fitting level, loading it on
 * first use. Get stamps each entry with the current frame, and EndFrame relies on those stamps to
 * tell idle textures from those just used.
 */
#include "platform/draw/PictureCache.h"

#include <algorithm>
#include <utility>

namespace qv {
namespace {

/// A texture may be stretched by this much before a finer one is called for.
constexpr float STRETCH = 1.1f;
constexpr int IDLE_SCREENFULS = 3;

} // namespace

PictureCache::Picture PictureCache::Get(Sprite sprite, float density)
{
    const PictureFile& file = FileOf(sprite);
    // 220 pixels across are served by a level 200 wide, since 220 / 1.1 = 200.
    const int level = file.LevelFor(sprite.Size().x * density / STRETCH);
    Entry& entry = entries[{sprite.Id(), level}];
    if (!entry.texture)
        entry = Load(file, level);
    // Stamped after loading, because Load returns an entry whose frame is still 0.
    entry.lastFrame = frame;
    return {entry.texture.get(), file.SolidPartOf(level)};
}

void PictureCache::EndFrame()
{
    // Must run before the frame number advances, or every texture would look idle.
    if (std::exchange(hasGrown, false))
        DropIdleTextures();
    ++frame;
}

const PictureFile& PictureCache::FileOf(Sprite sprite)
{
    auto found = files.find(sprite.Id());
    if (found == files.end())
        found = files.emplace(sprite.Id(), PictureFile::Named(assetFolder, sprite.Name())).first;
    return found->second;
}

PictureCache::Entry PictureCache::Load(const PictureFile& file, int level)
{
    const Pixels size = file.SizeOf(level);
    auto texture = surface.MakeTexture(size);
    file.ReadStrips(level, [&texture](int top, const Bitmap& strip) { texture->Write({0, top}, strip); });
    hasGrown = true;
    return {std::move(texture), size.x * size.y};
}

void PictureCache::DropIdleTextures()
{
    std::vector<std::pair<std::int64_t, Key>> idle;
    for (const auto& [key, entry] : entries)
        if (entry.lastFrame != frame)
            idle.emplace_back(frame - entry.lastFrame, key);
    std::ranges::sort(idle);

    int room = IDLE_SCREENFULS * surface.Size().x * surface.Size().y;
    for (const auto& [age, key] : idle) {
        // The most recently used come first. One that does not fit is dropped, yet a smaller,
        // older one may still take the remaining room.
        if (const int texels = entries.at(key).texels; texels <= room)
            room -= texels;
        else
            entries.erase(key);
    }
}

} // namespace qv
