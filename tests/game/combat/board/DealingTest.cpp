/*
 * Covers how the board gets its pieces: the prepared layouts and their generator, dealing from
 * them or at random, shuffling, and clearing up between fights. The StartingLayouts tests work on
 * plain number grids without a game; the DealingTest ones look at the live board, where a letter
 * stands for the power in that slot and a digit for a filler.
 */
#include "game/abilities/Powers.h"
#include "game/combat/board/GridPermutationsGen.h"
#include "game/core/Ressources.h"
#include "support/BoardTest.h"

#include <numeric>

namespace qv {
namespace {

using namespace GridPermutationsGen;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(StartingLayouts, AreDistinctEvenAndWithoutRuns)
{
    EXPECT_EQ(std::set(nonMatchingPerms.begin(), nonMatchingPerms.end()).size(), 503u);
    for (const Layout& layout : nonMatchingPerms) {
        Repartition counts;
        for (const int value : layout)
            ++counts[value];
        // Four values seven times and one eight times fill the 36 cells. Counting adds a key for
        // whatever value turns up, so a stray one breaks the equality too.
        ASSERT_EQ(counts, (Repartition{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 8}}));
        ASSERT_FALSE(TestPermutationContainMatch(layout, 6, 4));
    }
}

TEST(StartingLayouts, RunsAreFoundAlongLinesButNotAcrossTheirEnds)
{
    const std::vector<std::pair<std::vector<int>, bool>> cases{{{0, 1, 2, 3}, true},
                                                               {{2, 8, 14, 20}, true},
                                                               {{17, 23, 29, 35}, true},
                                                               {{4, 5, 6, 7}, false},
                                                               {{0, 1, 2, 4}, false}};
    for (const auto& [cells, isRun] : cases) {
        // The cells start as 1 to 36, all different, so only the zeros put in afterwards can form
        // a run. Index is row times 6 plus column: 2, 8, 14, 20 go down one column, while 4, 5, 6,
        // 7 pass from the end of the first row into the second.
        Layout layout(36);
        std::iota(layout.begin(), layout.end(), 1);
        for (const int cell : cells)
            layout[cell] = 0;
        EXPECT_EQ(TestPermutationContainMatch(layout, 6, 4), isRun) << ::testing::PrintToString(cells);
    }
}

TEST(StartingLayouts, TheGeneratorRejectsRunsAndRepeats)
{
    // Two 1s and two 2s have six arrangements on a 2 by 2 grid; four put equal values side by
    // side, leaving the two chequered ones. Counts of 0 and -1 must add no cells.
    EXPECT_THAT(GenNonMatchingPerms(2, {{1, 2}, {2, 2}, {3, 0}, {4, -1}}, 2, 2),
                UnorderedElementsAre(Layout{1, 2, 2, 1}, Layout{2, 1, 1, 2}));
}

using DealingTest = BoardTest;

TEST_F(DealingTest, AFreshBoardSpreadsThePowersAndTheFirstFillersEvenly)
{
    const Power &sword = Powers::catalog[0], &bow = Powers::catalog[6];
    const Ressources& art = *Game().ressources;
    Hero().equipedPowers = {nullptr, &sword, nullptr, &bow, nullptr};
    // The powers come first in slot order, without the gaps, and fillers make up the five kinds.
    EXPECT_THAT(Board::Grid().GetAllPossiblePieceSprites(),
                ElementsAre(sword.sprite, bow.sprite, art.point_1, art.point_2, art.point_3));

    Board::Grid().InstantiateBoardFromPerms();
    game->Wait(50ms);
    const std::array counts{CountOnBoard('B'), CountOnBoard('D'), CountOnBoard('1'), CountOnBoard('2'),
                            CountOnBoard('3')};
    // In any order, because which kind gets the eighth piece is not fixed.
    EXPECT_THAT(counts, UnorderedElementsAre(7, 7, 7, 7, 8));
    EXPECT_TRUE(Board::Grid().FindAllActivatedPiecesGroups().empty());
    EXPECT_EQ(FindAll<PieceController>().size(), 36u);
}

TEST_F(DealingTest, ARandomBoardIsFairlyEvenAndWithoutRuns)
{
    const Task deal = Board::Grid().InstantiateBoard();
    ASSERT_TRUE(game->WaitUntil([&deal] { return deal.IsDone(); }));
    // The list form of std::minmax returns values, not references, so both names outlive the
    // temporary counts.
    const auto [least, most] =
        std::minmax({CountOnBoard('A'), CountOnBoard('1'), CountOnBoard('2'), CountOnBoard('3'), CountOnBoard('4')});
    EXPECT_LE(most - least, 3);
    EXPECT_EQ(FindAll<PieceController>().size(), 36u);
    EXPECT_TRUE(Board::Grid().FindAllActivatedPiecesGroups().empty());
}

TEST_F(DealingTest, AShuffleThatFindsNoCalmBoardGivesUp)
{
    // With 36 equal pieces no order is free of runs, so the shuffle can only end by giving up.
    Board::Set(Board::Picture(6, "111111"));
    Board::Grid().RandomizeBoard();
    game->Wait(2s);
    EXPECT_TRUE(Logged("========= 100"));
}

TEST_F(DealingTest, AShuffleLeavesAMatchOfThePlayerAlone)
{
    Board::Set(Board::Picture(6, "111111"));
    const Task shuffle = Board::Grid().RandomizeBoard();
    Board::Slide(*game, 0, 0, {1, 0});
    game->Step();
    EXPECT_TRUE(shuffle.IsDone());
}

TEST_F(DealingTest, ARunLeftInMidExplosionLeavesNothingToTheNextFight)
{
    Board::Cell(5, 5).Freeze();
    Board::Match(*game);
    Board::Grid().gridArea->rotation = 90;
    // Makes sure the resolution is really under way; otherwise the checks after ContinueGame would
    // prove nothing about cleaning up.
    ASSERT_FALSE(Board::Grid().gridArea->clipsChildren);

    Game().ContinueGame(false);
    WaitForRoom();
    EXPECT_TRUE(Board::Grid().gridArea->clipsChildren);
    EXPECT_EQ(Board::Grid().gridArea->rotation, 0);
    EXPECT_FALSE(Board::Cell(5, 5).isFrozen);
    EXPECT_FALSE(Board::Cell(0, 0).isMatch);
    Board::Set({"A11234"});
    Board::Slide(*game, 0, 0, {1, 0});
    EXPECT_EQ(Board::Read()[0], "4A1123");
}

} // namespace
} // namespace qv
