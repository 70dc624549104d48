/*
 * Exercises dragging rows and columns by finger: rounding, wrapping, choice of axis, frozen pieces
 * and slides that are cut short. Slide makes a whole gesture, while Hold keeps the finger down so
 * that the state in between can be seen before Lift or Release. Distances are given in cells.
 */
#include "support/BoardTest.h"

namespace qv {
namespace {

class SlidingTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Board::Set({"A1234x"});
    }

    // A piece's offset from its own cell, zero at rest.
    static Vec2 OffsetOf(int column, int row) { return Board::Cell(column, row).Piece()->Owner().position; }
};

TEST_F(SlidingTest, ARowEndsOnTheNearestCellAndHalvesGoToTheEvenOne)
{
    // 1.5 and 2.5 both settle on 2, the even one. Seven cells to the left equal one to the left,
    // because six bring the row round to where it began.
    const std::vector<std::pair<float, std::string>> cases{{0.4f, "A1234x"}, {1.3f, "xA1234"}, {1.5f, "4xA123"},
                                                           {2.5f, "4xA123"}, {-1, "1234xA"},   {-7, "1234xA"}};
    for (const auto& [cells, row] : cases) {
        Board::Set({"A1234x"});
        Board::Slide(*game, 2, 0, {cells, 0});
        EXPECT_EQ(Board::Read()[0], row) << cells;
        EXPECT_EQ(OffsetOf(0, 0), Vec2(0));
    }
}

TEST_F(SlidingTest, ThePieceThatLeavesAtOneEndShowsAtTheOther)
{
    Board::Hold(*game, 0, 0, {0.25f, 0});
    // A quarter of a cell is 36, so a cell measures 144. The extra piece enters at 36 - 144 = -108
    // from the first cell and is gone once the finger lifts.
    EXPECT_EQ(OffsetOf(5, 0), Vec2(36, 0));
    const PieceController& entering = *FindAll<PieceController>().back();
    EXPECT_EQ(entering.sprite, Board::Cell(5, 0).Piece()->sprite);
    EXPECT_EQ(entering.WorldPosition(), Board::Cell(0, 0).Center() - Vec2(108, 0));
    Board::Lift(*game);
    EXPECT_EQ(FindAll<PieceController>().size(), 36u);
}

TEST_F(SlidingTest, TheFirstClearMoveLocksTheAxisAndATieGoesToTheColumn)
{
    const Vec2 start = Board::Cell(0, 0).Center();
    game->Press(start);
    game->Move(start + Vec2(9.9f, 0));
    EXPECT_EQ(OffsetOf(0, 0), Vec2(0));
    // Neither part reaches 9.9, but together they make about 11.3, enough to lock. As the axis is
    // now the column, the 400 sideways on release count for nothing and -144 moves it down one
    // cell.
    game->Move(start + Vec2(8, -8));
    game->Release(start + Vec2(400, -144));
    EXPECT_EQ(Board::Read()[0], "31234x");
    EXPECT_EQ(Board::Read()[1][0], 'A');
}

TEST_F(SlidingTest, BringingTheFingerBackUndoesTheSlide)
{
    Board::Hold(*game, 0, 0, {1, 0});
    game->Release(Board::Cell(0, 0).Center());
    EXPECT_EQ(Board::Read()[0], "A1234x");
}

TEST_F(SlidingTest, FrozenPiecesStayWhileTheOthersPassOverThem)
{
    Board::Cell(1, 0).Freeze();
    Board::Cell(4, 0).Freeze();
    Board::Slide(*game, 1, 0, {1, 0});
    // The 1 and the 4 keep their cells while A, 2, 3 and x move on one place among the other four,
    // x wrapping to the front.
    EXPECT_EQ(Board::Read()[0], "x1A243");

    for (int column = 0; column < 6; ++column)
        Board::Cell(column, 0).Freeze();
    Board::Slide(*game, 1, 0, {1, 0});
    EXPECT_EQ(Board::Read()[0], "x1A243");
}

TEST_F(SlidingTest, InvertedControlsSlideTheOtherWay)
{
    Board::Grid().invertControl = true;
    Board::Slide(*game, 0, 0, {1, 0});
    EXPECT_EQ(Board::Read()[0], "1234xA");
}

TEST_F(SlidingTest, LosingFocusEndsTheSlide)
{
    Board::Hold(*game, 0, 0, {1.25f, 0});
    game->GetEngine().SetFocused(false);
    game->GetEngine().SetFocused(true);
    game->Step();
    // Settles as if the finger had lifted: 1.25 cells round to 1.
    EXPECT_EQ(Board::Read()[0], "xA1234");
    EXPECT_EQ(OffsetOf(0, 0), Vec2(0));
}

TEST_F(SlidingTest, AFingerThatCameDownDuringAResolutionSlidesNothing)
{
    Board::Match(*game);
    Board::Hold(*game, 0, 5, {0.25f, 0});
    WaitForQuietBoard();
    const Board::Picture before = Board::Read();
    // The release is a whole cell from where the finger came down, which would shift the row had
    // the press counted.
    game->Release(Board::Cell(1, 5).Center());
    EXPECT_EQ(Board::Read(), before);
}

} // namespace
} // namespace qv
