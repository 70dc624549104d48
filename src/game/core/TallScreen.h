#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"

#include <algorithm>

/// Where the height of a screen taller than the shortest one goes. The bottom panels keep the layout of
/// the shortest screen and stand on a margin that grows with the extra height; the room comes down with
/// them, so that the extra shows as more of its walls above, not as empty bands.
namespace qv::TallScreen {

/// The share of the extra height kept below the bottom panels, clear of a phone's gesture bar.
inline constexpr float BOTTOM_MARGIN_SHARE = 0.15f;

/// How far below its place on the shortest screen the bottom panels stand, measured from the middle of
/// the screen, in canvas units.
inline float PanelDrop(float canvasHeight)
{
    return (0.5f - BOTTOM_MARGIN_SHARE) * (std::max(canvasHeight, MIN_CANVAS_HEIGHT) - MIN_CANVAS_HEIGHT);
}

/// How far below its place on the shortest screen the room stands, in world units: as far as the bottom
/// panels, so that a fight keeps the layout of the shortest screen.
inline float RoomDrop(float canvasHeight)
{
    return PanelDrop(canvasHeight) / CANVAS_UNITS_PER_WORLD_UNIT;
}

} // namespace qv::TallScreen
