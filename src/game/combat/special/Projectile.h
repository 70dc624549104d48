#pragma once

#include "game/combat/special/Shot.h"
#include "game/core/GameComponent.h"

namespace qv {

/// Something that an enemy throws at the board.
class Projectile : public GameComponent {
public:
    /// Flies from a screen point to the target and destroys the object there.
    Task Init(ShotStyle style, Vec2 from, Shot shot);
};

} // namespace qv
