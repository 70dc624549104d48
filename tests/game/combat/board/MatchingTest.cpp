/*
 * Tests what happens once pieces line up: finding the run, firing the power, removing, falling,
 * refilling and cascading. Most tests set a picture of the board, start the resolution with
 * Resolve, then wait for the refill or for quiet before reading board and health. The order
 * matters, as the board already reads as refilled while its pieces are still falling.
 */
#include "game/abilities/Powers.h"
#include "game/combat/board/LineController.h"
#include "support/BoardTest.h"

namespace qv {
namespace {

class MatchingTest : public BoardTest {
protected:
    /// The first sword's damage for a run of four.
    static constexpr float SWORD = 15;

    /// A tap without a move looks for runs too.
    void Resolve(const Board::Picture& picture)
    {
        Board::Set(picture);
        game->Tap(Board::Cell(5, 5).Center());
    }

    /// Leaves no time for a cascade to land a blow.
    float DamageOfThisResolution()
    {
        WaitForRefill();
        game->Wait(650ms);
        return FULL_HEALTH - enemy->health;
    }
};

TEST_F(MatchingTest, ALineYieldsItsFirstRunOfFourOrMore)
{
    // Shows the rules through the length found, 0 for no run: three are too few, an 'x' forms no
    // run and breaks one, and an empty cell '_' is passed over, so "AA_AA1" still yields 4.
    const std::vector<std::pair<std::string, size_t>> cases{{"AAA1AA", 0}, {"AAAA1A", 4}, {"AAAAAA", 6}, {"AAxAAA", 0},
                                                            {"AAAAxA", 4}, {"1AAAAA", 5}, {"xxxxxx", 0}, {"AA_AA1", 4}};
    const LineController& topRow = *Board::Grid().gridArea->Find("Row_0").Get<LineController>();
    for (const auto& [row, length] : cases) {
        Board::Set({row});
        EXPECT_EQ(topRow.FindPiecesMatch().size(), length) << row;
    }
}

TEST_F(MatchingTest, ASlideThatLinesUpAPowerFiresItAndALongerRunHitsHarder)
{
    Board::Match(*game, 'A', 5);
    EXPECT_TRUE(Board::Cell(4, 0).isMatch);
    EXPECT_FALSE(Board::Cell(5, 0).isMatch);
    EXPECT_EQ(DamageOfThisResolution(), 24);
}

TEST_F(MatchingTest, APieceWhereTwoRunsCrossCountsAndBitesInBoth)
{
    Hero().armor = 0;
    Board::Cell(0, 0).Piece()->WillBite();
    Board::Cell(1, 0).Piece()->WillBite();
    Resolve({"AAAA", "A", "A", "A"});
    EXPECT_EQ(DamageOfThisResolution(), 2 * SWORD);
    // The corner piece belongs to the row and to the column, so it bites twice for 20; its
    // neighbour is in the row alone and bites once for 10. Armour was set to 0 because it would
    // absorb a bite.
    EXPECT_EQ(Hero().health, 100 - 10 - 20);
}

TEST_F(MatchingTest, PiecesFallInOrderAndTheRefillBringsAPower)
{
    Board::Cell(0, 2).Freeze();
    Board::Cell(1, 1).Freeze();
    Resolve({"123412", "341234", "222213"});
    WaitForRefill();
    const Board::Picture after = Board::Read();
    // The four 2s vanish and the pieces above them drop one row; the last two columns stay as they
    // were. Being matched thaws cell (0, 2), whereas the ice at (1, 1) stays with the cell
    // although its piece falls out of it.
    EXPECT_EQ(after[1], "123434");
    EXPECT_EQ(after[2], "341213");
    EXPECT_THAT(after[0].substr(0, 4), ::testing::HasSubstr("A"));
    EXPECT_FALSE(Board::Cell(0, 2).isFrozen);
    EXPECT_TRUE(Board::Cell(1, 1).isFrozen);
    EXPECT_GT(Board::Cell(0, 2).Piece()->Owner().position.y, 0);

    WaitForQuietBoard();
    for (const PieceController* piece : Board::Grid().Pieces())
        EXPECT_EQ(piece->Owner().position, Vec2(0));
}

TEST_F(MatchingTest, EveryRefillBringsAPowerEvenFromALaterSlot)
{
    // Moves the power to the second slot, whose pieces read as 'B'.
    std::swap(Hero().equipedPowers[0], Hero().equipedPowers[1]);
    enemy->health = 1e6f;
    for (int round = 0; round < 20; ++round) {
        Resolve({"22221"});
        WaitForRefill();
        ASSERT_EQ(CountOnBoard('B'), 1);
        WaitForQuietBoard();
    }
}

TEST_F(MatchingTest, FallingPiecesCascade)
{
    // Once the 2s are gone, the two As above them land beside the two at the bottom left and
    // complete a second run.
    Resolve({"", "", "", "", "..AA", "AA2222"});
    WaitForRefill();
    EXPECT_EQ(Board::Read()[5].substr(0, 4), "AAAA");
    EXPECT_EQ(DamageOfThisResolution(), SWORD);
}

TEST_F(MatchingTest, TheLastKillStopsTheResolutionWhereItIs)
{
    enemy->health = 1;
    Resolve({"AAAA", "", "AAAA", "", "AAAA"});
    game->Wait(3s);
    // The first run kills the enemy, so its gap is not refilled and the last run is left unfired.
    EXPECT_EQ(Board::Read()[0].substr(0, 4), "____");
    EXPECT_EQ(Board::Read()[4].substr(0, 4), "AAAA");
}

TEST_F(MatchingTest, AResolutionThatEndsBehindThePauseScreenLeavesTheGamePaused)
{
    Resolve({"22221"});
    Game().PauseTheGame();
    WaitForRefill();
    EXPECT_TRUE(Game().gamePaused);
    Game().ResumeTheGame();
    EXPECT_FALSE(Game().gamePaused);
}

TEST_F(MatchingTest, TheBoardExplodesWithTheHeroEvenOnTheEveOfARefill)
{
    Hero().armor = 0;
    Resolve({"22221"});
    // Waits for the moment when the run is gone and the refill still to come. That pending refill
    // must not put pieces back after the explosion.
    ASSERT_TRUE(game->WaitUntil([] { return CountOnBoard('_') > 0; }));
    Hero().TakeDamage(1000);
    game->Wait(1s);
    EXPECT_EQ(CountOnBoard('_'), 36);
}

} // namespace
} // namespace qv
