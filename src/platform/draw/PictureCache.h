#pragma once

#include "engine/draw/Sprite.h"
#include "platform/draw/Surface.h"

#include <unordered_map>

namespace qv {

/// The textures of the sprites. Each is loaded when first asked for and no finer than it is drawn; large
/// ones are let go when they fall out of use.
class PictureCache {
public:
    struct Picture {
        const Texture* texture = nullptr;
        bool opaque = false;
    };

    PictureCache(Surface& _surface, std::filesystem::path _folder) : surface(_surface), folder(std::move(_folder)) {}

    /// Both densities are pixels to a unit of the sprite: as it is drawn now, and as it would be unscaled.
    /// The texture is valid until the next call.
    Picture Get(Sprite sprite, float drawnDensity, float plainDensity);
    void EndFrame();

private:
    struct Entry {
        /// Each half the size of the one before.
        std::vector<std::unique_ptr<Texture>> levels;
        /// Of the first level.
        float density = 0;
        /// The file has no more detail than the first level.
        bool complete = false;
        bool opaque = false;
        int texels = 0;
        std::int64_t lastFrame = 0;
    };

    Entry Load(Sprite sprite, float drawnDensity, float plainDensity);

    Surface& surface;
    std::filesystem::path folder;
    std::unordered_map<int, Entry> entries;
    std::int64_t frame = 0;
};

} // namespace qv
