#pragma once

#include "engine/input/Handlers.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"

namespace qv {

/// The surface over the room on which a line, cone or zone is aimed. The aim follows the finger from the
/// first touch.
class LocationSelectionAreaController : public GameComponent, public PressHandler {
private:
    void OnPointerDown(const PointerEvent&) override { Aim(); }
    void OnPointerMove(const PointerEvent&) override { Aim(); }

    void Aim()
    {
        if (gameManager->coneAttackControl->IsActiveInHierarchy())
            Hero().DragConeAttack();
        if (gameManager->lineAttackControl->IsActiveInHierarchy())
            Hero().DragLineAttack();
        if (gameManager->zoneAttackControl->IsActiveInHierarchy())
            Hero().DragZoneAttack();
    }
};

} // namespace qv
