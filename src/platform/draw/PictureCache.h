#pragma once

#include "engine/draw/Sprite.h"
#include "platform/draw/PictureFile.h"
#include "platform/draw/Surface.h"

#include <map>
#include <unordered_map>

namespace qv {

/// The textures of the sprites. Each is loaded when first asked for and no finer than it is drawn. Of those
/// that have fallen out of use, only the latest few screenfuls are kept.
class PictureCache {
public:
    struct Picture {
        const Texture* texture = nullptr;
        Rect solid;
    };

    PictureCache(Surface& _surface, std::filesystem::path _assetFolder)
        : surface(_surface), assetFolder(std::move(_assetFolder))
    {
    }

    /// The density is in pixels to a unit of the sprite. The texture is valid until the frame ends.
    Picture Get(Sprite sprite, float density);
    void EndFrame();

private:
    /// A sprite's id and a level of its file.
    using Key = std::pair<int, int>;
    struct Entry {
        std::unique_ptr<Texture> texture;
        int texels = 0;
        std::int64_t lastFrame = 0;
    };

    const PictureFile& FileOf(Sprite sprite);
    Entry Load(const PictureFile& file, int level);
    void DropIdleTextures();

    Surface& surface;
    std::filesystem::path assetFolder;
    std::unordered_map<int, PictureFile> files;
    std::map<Key, Entry> entries;
    std::int64_t frame = 0;
    bool hasGrown = false;
};

} // namespace qv
