#pragma once

#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"

#include <string>

namespace qv {
class HeadlessGame;
}

/// The board of the running fight, for tests. Columns and rows count from the top left.
namespace qv::Board {

/// A string for each row from the top, with a letter for each cell: 'A' to 'E' are the powers in the hero's
/// slots, '1' to '4' the fillers, 'x' is a killed piece and '_' an empty cell.
using Picture = std::vector<std::string>;

GridController& Grid();
PieceSlotController& Cell(int column, int row);
/// Cells that the picture leaves out, or marks with '.', get fillers that form no run among themselves.
void Set(const Picture& picture);
Picture Read();
/// Presses on a cell and moves the finger by that many cells, to the right and downwards, keeping it down.
void Hold(HeadlessGame& game, int column, int row, Vec2 cells);
void Lift(HeadlessGame& game);
void Slide(HeadlessGame& game, int column, int row, Vec2 cells);
/// Sets up a run of the first power, or another letter, in the top row and completes it with a slide.
void Match(HeadlessGame& game, char letter = 'A', int length = 4);

} // namespace qv::Board
