#pragma once

#include "platform/draw/Surface.h"

namespace qv {

/// Spares the surface the pixels that would be painted over, which in a fight is most of the backdrop and of
/// the panels under the board. Of quads from back to front, those that are hidden are dropped, and large
/// ones are clipped to the pieces that show. The picture stays the same.
std::vector<Quad> WithoutHiddenParts(std::span<const Quad> quads, Pixels surfaceSize);

} // namespace qv
