#pragma once

#include "engine/draw/DrawList.h"
#include "platform/draw/PictureCache.h"
#include "platform/draw/Viewport.h"
#include "platform/text/TextPainter.h"

namespace qv {

/// Turns a draw list into quads on a surface.
class Renderer {
public:
    Renderer(Surface& _surface, const std::filesystem::path& assetFolder);

    void Draw(const DrawList& list);

private:
    /// The item's quad, with its picture loaded.
    Quad Prepare(const DrawItem& item, const Viewport& viewport);
    void AddNineSlice(const DrawItem& item, const Affine& toPixels, Quad quad);

    Surface& surface;
    PictureCache pictures;
    TextPainter text;
    std::vector<Quad> quads;
};

} // namespace qv
