/*
 * Turns pointer events into the slide of one line. Pressing stores the start point and the lines
 * under it, moving picks one of them and passes on the whole distance since the press, and lifting
 * releases both and starts the search for matches. While a match is being resolved, the handlers
 * do nothing.
 */
#include "game/combat/board/GridInputController.h"

#include "engine/input/Input.h"
#include "game/combat/board/GridController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"

namespace qv {
namespace {

constexpr float DEAD_ZONE = 10;

} // namespace

bool GridInputController::AcceptsInput() const
{
    return !gameManager->gridController->lineMatchProcessing && gameManager->userInputEnable && !Hero().isDead;
}

void GridInputController::OnPointerDown(const PointerEvent& eventData)
{
    if (!AcceptsInput())
        return;
    // Releases lines still held from an earlier press before new ones are stored.
    Clear();
    positionPressed = gameManager->gridController->gridArea->ToLocal(eventData.position);
    for (const Object* hit : Input::RaycastCanvas(eventData.position))
        if (auto* line = hit->Get<LineController>())
            (line->direction == LineDirection::COLUMN ? columnPressed : rowPressed) = line;
}

void GridInputController::OnPointerMove(const PointerEvent& eventData)
{
    if (!AcceptsInput() || !rowPressed || !columnPressed)
        return;
    const Vec2 moveVector = gameManager->gridController->gridArea->ToLocal(eventData.position) - positionPressed;
    // Once a line slides it has to follow the finger back to where it began, or a slide could not be undone.
    if (!directionSelected) {
        // A movement of (6, -6) is about 8.5 long and decides nothing yet. (12, -5) is 13 long and
        // picks the row; equal parts pick the column.
        if (glm::length(moveVector) < DEAD_ZONE)
            return;
        directionSelected =
            std::abs(moveVector.x) > std::abs(moveVector.y) ? LineDirection::ROW : LineDirection::COLUMN;
    }
    (directionSelected == LineDirection::ROW ? rowPressed : columnPressed)->Move(moveVector);
}

void GridInputController::OnPointerUp(const PointerEvent&)
{
    GridController& grid = *gameManager->gridController;
    // Checks less than `AcceptsInput`, so a held line is still let go if input was disabled during
    // the slide.
    if (grid.lineMatchProcessing)
        return;
    // Has to be read before `Clear` forgets the lines.
    const bool held = rowPressed || columnPressed;
    Clear();
    if (held)
        grid.UpdateAllLinesMatch();
}

void GridInputController::Clear()
{
    for (const auto& line : {rowPressed, columnPressed})
        if (line)
            line->Release();
    rowPressed = columnPressed = nullptr;
    directionSelected.reset();
}

} // namespace qv
