#pragma once

#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

/// Opens the item panel on the power or item that the image of its object shows.
class ItemPanelOpener : public GameComponent, public PressHandler {
private:
    void OnPointerUp(const PointerEvent& eventData) override;
};

} // namespace qv
