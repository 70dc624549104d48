#pragma once

#include "game/core/Constants.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace qv {

/// The board as the player sees it. Cells are counted column by column, each from the top.
struct BoardView {
    static constexpr int SIDE = Constants::GRID_SIZE;
    static constexpr int CELL_COUNT = SIDE * SIDE;
    /// The kind of a piece that is dead or cannot be made out.
    static constexpr std::int8_t UNKNOWN = -1;

    struct Piece {
        /// An index into `worth`.
        std::int8_t kind = UNKNOWN;
        bool bites = false;
    };

    std::array<Piece, CELL_COUNT> pieces{};
    std::array<bool, CELL_COUNT> frozen{};
    /// What a match of four of each kind is worth, the best being 1.
    std::vector<float> worth;
};

/// A row pushed to the right or a column pushed down; negative steps go the other way.
struct Slide {
    bool isRow = true;
    int line = 0;
    int steps = 0;

    /// The cell at that place of the line.
    int Cell(int place) const { return isRow ? place * BoardView::SIDE + line : line * BoardView::SIDE + place; }
};

/// The slide that matches most now or prepares the best match for the next one. `whim` settles ties, so
/// that a barren board is not pushed to and fro for ever.
Slide PlanSlide(const BoardView& board, std::mt19937& whim);

} // namespace qv
