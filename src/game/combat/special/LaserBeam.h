#pragma once

#include "game/combat/special/Shot.h"
#include "game/core/GameComponent.h"

namespace qv {

/// A ray that grows from an enemy to its target and then fades. Its object holds an image one unit long
/// that starts at the pivot, so its x scale is its length.
class LaserBeam : public GameComponent {
public:
    /// Runs the whole effect from a screen point and destroys the object.
    Task Init(ShotStyle style, Vec2 from, Shot shot);
};

} // namespace qv
