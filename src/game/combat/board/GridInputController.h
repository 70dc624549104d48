#pragma once

#include "engine/input/Handlers.h"
#include "game/combat/board/LineController.h"

#include <optional>

namespace qv {

/// The finger on the board. A touch picks the row and the column under it, the first clear movement
/// decides which of the two slides, and lifting the finger sets off whatever has been lined up.
class GridInputController : public GameComponent, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerMove(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    /// Lets go of the lines without looking for matches.
    void Clear();

private:
    bool AcceptsInput() const;

    /// In the coordinates of the grid area.
    Vec2 positionPressed{0};
    std::optional<LineDirection> directionSelected;
    /// Both are set while a finger holds the board.
    Handle<LineController> rowPressed, columnPressed;
};

} // namespace qv
