/*
 * Works out how long a shot flies and applies its effect on landing. Beams and projectiles wait
 * for FlightTime and then call Land, which flashes the screen and runs the shot's action.
 */
#include "game/combat/special/Shot.h"

#include "engine/core/Math.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/core/GameManager.h"

namespace qv {
namespace {

constexpr float BLINK_SECONDS = 0.2f;

} // namespace

Milliseconds ShotStyle::FlightTime(float distance) const
{
    // A distance of 500 at speed 2000 gives 250 ms; the speed must not be zero.
    return Milliseconds(RoundToInt(distance * 1000 / speed));
}

Shot Shot::AtCell(PieceSlotController& cell, ActionOnHit actionOnHit)
{
    return {cell.Center(), cell, std::move(actionOnHit)};
}

Shot Shot::AtPoint(Vec2 screenPoint, ActionOnHit actionOnHit)
{
    return {screenPoint, nullptr, std::move(actionOnHit)};
}

void Shot::Land(GameManager& gameManager, Color color) const
{
    gameManager.FlashScreen(color);
    if (!pieceSlot) {
        actionOnHit(nullptr);
    } else if (pieceSlot->IsActiveInHierarchy()) {
        pieceSlot->ColorBlink(color, BLINK_SECONDS);
        // An active cell without a piece blinks, but the action is not run.
        if (PieceController* piece = pieceSlot->Piece())
            actionOnHit(piece);
    }
}

} // namespace qv
