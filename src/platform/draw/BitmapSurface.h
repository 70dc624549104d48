#pragma once

#include "platform/draw/Surface.h"

namespace qv {

/// Draws into memory what a graphics card would draw into the window. It needs no display.
class BitmapSurface : public Surface {
public:
    explicit BitmapSurface(Pixels size) : bitmap(size) {}

    const Bitmap& Picture() const { return bitmap; }

    Pixels Size() const override { return bitmap.size; }
    std::unique_ptr<Texture> MakeTexture(Pixels size) override;
    void Clear() override;
    void Draw(const Quad& quad) override;

private:
    Bitmap bitmap;
};

} // namespace qv
