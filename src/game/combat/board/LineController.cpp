/*
 * Slides a row or column in a loop and searches it for a run. Each `Move` works out the cells anew
 * from the places that the pieces had when the slide began, so calls do not add up and moving back
 * undoes the slide. The pieces change cells during the slide itself; `Release` only removes their
 * leftover offset and the double. `Update` keeps that double looking like the piece it stands for.
 */
#include "game/combat/board/LineController.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

namespace qv {

LineController::LineController(LineDirection _direction, Image& _image)
    : direction(_direction), image(_image), baseColor(_image.color)
{
}

void LineController::InitPiecesSlots()
{
    const int across = direction == LineDirection::ROW ? 1 : 0;
    // Takes all cells and keeps those level with this line. Positions must be final by now and
    // match exactly, and the order within the line is that of `allPieceSlots`.
    pieceSlots = gameManager->gridController->allPieceSlots;
    std::erase_if(pieceSlots,
                  [&](const auto& slot) { return slot->Owner().position[across] != Owner().position[across]; });
}

void LineController::Update()
{
    image->color = isSelected ? selectedColor : baseColor;
    if (leavingPiece && enteringDouble)
        enteringDouble->Imitate(*leavingPiece);
}

Vec2 LineController::Forward() const
{
    return direction == LineDirection::ROW ? Vec2(1, 0) : Vec2(0, -1);
}

void LineController::Move(Vec2 moveVector)
{
    std::vector<PieceSlotController*> cells;
    std::vector<PieceController*> pieces;
    for (const auto& slot : pieceSlots) {
        if (slot->isFrozen)
            continue;
        if (PieceController* piece = slot->Piece()) {
            // Only the first `Move` of a slide records the places. Later ones would record places
            // that have already shifted.
            if (!isSelected)
                piece->initialParentIndex = Count(cells);
            pieces.push_back(piece);
        }
        cells.push_back(slot.Get());
    }
    isSelected = true;
    // With every cell frozen, the remainder below would divide by zero.
    if (cells.empty())
        return;

    const GridController& grid = *gameManager->gridController;
    const float distance = glm::dot(moveVector, grid.invertControl ? -Forward() : Forward());
    // With cells of 100, a distance of 270 gives shift 3 and overshoot -30: the pieces sit three
    // cells on, drawn 30 short of the middle.
    const int shift = RoundToInt(distance / grid.computedPieceSlotSize);
    const float overshoot = distance - shift * grid.computedPieceSlotSize;
    const int count = Count(cells);

    bool changedCell = false;
    for (PieceController* piece : pieces) {
        // The remainder is taken twice because it can be negative in C++. Index 0 with shift -1
        // among six cells gives -1, then 5.
        PieceSlotController& cell = *cells[((piece->initialParentIndex + shift) % count + count) % count];
        // Must precede `Take`, after which `Slot` already returns the new cell.
        changedCell = changedCell || &cell != &piece->Slot();
        cell.Take(*piece);
        piece->Owner().position = Forward() * overshoot;
    }
    if (changedCell)
        Audio().tilesMove->Play();
    ShowWrapAround(cells, overshoot);
}

void LineController::ShowWrapAround(const std::vector<PieceSlotController*>& cells, float overshoot)
{
    const bool forwards = overshoot > 0;
    leavingPiece = (forwards ? cells.back() : cells.front())->Piece();
    if (!leavingPiece)
        return;
    if (!enteringDouble)
        enteringDouble = gameManager->ressources->piece(Owner());

    const PieceSlotController& entrance = *(forwards ? cells.front() : cells.back());
    const float side = gameManager->gridController->computedPieceSlotSize;
    // With cells of 100 and an overshoot of 30, the double stands 70 before the first movable
    // cell. At -30 it stands 70 beyond the last.
    enteringDouble->Owner().SetWorldPosition(entrance.Center() + Forward() * (overshoot + (forwards ? -side : side)));
}

void LineController::Release()
{
    isSelected = false;
    if (const auto shown = std::exchange(enteringDouble, nullptr))
        shown->Owner().Destroy();
    for (const auto& slot : pieceSlots)
        if (PieceController* piece = slot->Piece())
            piece->Owner().position = Vec2(0);
}

std::vector<PieceController*> LineController::FindPiecesMatch() const
{
    std::vector<PieceController*> run;
    for (const auto& slot : pieceSlots) {
        PieceController* piece = slot->Piece();
        if (!piece)
            continue;
        // A run that is long enough ends the search; a shorter one is dropped. A A A B B B B C
        // gives the four Bs. A red cross also ends a run, since its sprite differs and is not
        // added.
        if (!run.empty() && piece->sprite != run.front()->sprite) {
            if (Count(run) >= Constants::MIN_MATCH_SIZE)
                break;
            run.clear();
        }
        if (piece->sprite != gameManager->ressources->redCross)
            run.push_back(piece);
    }
    // Catches a short run that reaches the end of the line.
    if (Count(run) < Constants::MIN_MATCH_SIZE)
        run.clear();
    return run;
}

} // namespace qv
