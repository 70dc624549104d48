#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace qv {

class GameManager;
class PieceController;
class PieceSlotController;

enum class ESAFXEnum { laserBeam, dirtSplash, fog, bluePoint, bite };

/// How the shots of a special attack look and fly.
struct ShotStyle {
    ESAFXEnum actionType;
    /// Of the flash at the impact, and of a beam itself.
    Color color;
    /// In canvas units per second.
    float speed;

    Milliseconds FlightTime(float distance) const;
};

/// Where a beam or a projectile goes, and what it does there.
struct Shot {
    /// Takes the piece that was hit, or none for a shot at a point. An empty cell does not call it.
    using ActionOnHit = std::function<void(PieceController*)>;

    static Shot AtCell(PieceSlotController& cell, ActionOnHit actionOnHit);
    static Shot AtPoint(Vec2 screenPoint, ActionOnHit actionOnHit);

    Vec2 destination;
    Handle<PieceSlotController> pieceSlot;
    ActionOnHit actionOnHit;

    /// Flashes the screen and the cell, and runs the action.
    void Land(GameManager& gameManager, Color color) const;
};

} // namespace qv
