/*
 * Sets up the grid from a picture made of letters, reads it back the same way, and drags pieces
 * with the pointer. Legend ties letters to sprites in both directions. Pictures go row by row but
 * slots are stored column by column, so each access swaps the two.
 */
#include "support/Board.h"

#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "harness/HeadlessGame.h"

namespace qv::Board {
namespace {

constexpr int SIDE = Constants::GRID_SIZE;

std::map<char, Sprite> Legend()
{
    const GameManager& game = *FindFirst<GameManager>();
    const Ressources& art = *game.ressources;
    std::map<char, Sprite> legend{
        {'1', art.point_1}, {'2', art.point_2}, {'3', art.point_3}, {'4', art.point_4}, {'x', art.redCross}};
    // An empty slot adds no letter, and Set throws if a picture uses one that is missing.
    for (int slot = 0; slot < Constants::POWER_SLOT_COUNT; ++slot)
        if (const Power* power = game.player->equipedPowers[slot])
            legend[static_cast<char>('A' + slot)] = power->sprite;
    return legend;
}

char LetterAt(const Picture& picture, size_t column, size_t row)
{
    const bool drawn = row < picture.size() && column < picture[row].size() && picture[row][column] != '.';
    // Cells left open get a filler that never puts equal letters side by side: row 0 starts 1234,
    // row 1 starts 3412.
    return drawn ? picture[row][column] : "1234"[(column + 2 * row) % 4];
}

} // namespace

GridController& Grid()
{
    return *FindFirst<GridController>();
}

PieceSlotController& Cell(int column, int row)
{
    return *Grid().allPieceSlots.at(column * SIDE + row);
}

void Set(const Picture& picture)
{
    const auto legend = Legend();
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // Set changes or destroys pieces but makes none, so each cell must hold one
            // beforehand.
            PieceController& piece = *Handle<PieceController>(Cell(column, row).Piece());
            if (const char letter = LetterAt(picture, column, row); letter == '_')
                piece.Owner().Destroy();
            else
                piece.SetSprite(legend.at(letter));
        }
    }
}

Picture Read()
{
    // A cell stays '_' if it is empty or if its sprite has no letter.
    Picture picture(SIDE, std::string(SIDE, '_'));
    for (const auto& [letter, sprite] : Legend())
        for (int cell = 0; cell < SIDE * SIDE; ++cell)
            if (const PieceController* piece = Grid().allPieceSlots[cell]->Piece(); piece && piece->sprite == sprite)
                picture[cell % SIDE][cell / SIDE] = letter;
    return picture;
}

void Hold(HeadlessGame& game, int column, int row, Vec2 cells)
{
    const Vec2 start = Cell(column, row).Center();
    game.Press(start);
    // Rows count downwards while the pointer's y grows upwards, hence the minus. The pointer stays
    // pressed until Lift.
    game.Move(start + Vec2(cells.x, -cells.y) * Grid().computedPieceSlotSize);
}

void Lift(HeadlessGame& game)
{
    game.Release(Input::Current().PointerPosition());
}

void Slide(HeadlessGame& game, int column, int row, Vec2 cells)
{
    Hold(game, column, row, cells);
    Lift(game);
}

void Match(HeadlessGame& game, char letter, int length)
{
    // With 'x' and 3 the rows are ".xx" and "x"; sliding the lower x up completes three in row 0.
    Set({"." + std::string(length - 1, letter), std::string(1, letter)});
    Slide(game, 0, 1, {0, -1});
}

} // namespace qv::Board
