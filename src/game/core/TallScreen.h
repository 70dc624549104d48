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

/// The highest local y that every room backdrop covers: they are 28 units high about y -4.
inline constexpr float BACKDROP_TOP = 10;

/// How far below its place on the shortest screen a room that rests at `restOnShortest` stands, in world units:
/// as far as the bottom panels, so that a fight keeps the layout of the shortest screen, but never so far that
/// the top of its backdrop comes into view.
inline float RoomDrop(float restOnShortest, float canvasHeight)
{
    const float topOfScreen = canvasHeight / 2 / CANVAS_UNITS_PER_WORLD_UNIT;
    const float drop = PanelDrop(canvasHeight) / CANVAS_UNITS_PER_WORLD_UNIT;
    return std::clamp(restOnShortest - (topOfScreen - BACKDROP_TOP), 0.0f, drop);
}

} // namespace qv::TallScreen
