/*
 * Drives enemy special attacks against a live board and checks what they do to pieces, slots,
 * input and the enemy itself. Begin attaches an attack to the shared enemy and starts it, Finish
 * waits until the enemy's waitingForAttack flag drops, and Suffer does both. Tests about something
 * that changes while shots are in the air call Begin, alter the board, the pause or the fight, and
 * only then wait. The beam test skips this path and creates its shot directly on the enemy.
 */
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/combat/special/EnemySpecialAttack.h"
#include "game/combat/special/LaserBeam.h"
#include "support/BoardTest.h"

namespace qv {
namespace {

using enum ESAActionsEnum;

class SpecialAttackTest : public BoardTest {
protected:
    // Far longer than the explicit waits below, so an attack added earlier does not come round
    // again and spoil the counts.
    static constexpr float COOLDOWN = 100;

    /// Gives the enemy an attack and steps until the queue has started it.
    EnemySpecialAttack& Begin(ESAActionsEnum action, float parameter = 1)
    {
        auto& attack =
            enemy->Owner().Add<EnemySpecialAttack>(EnemyTemplate::SpecialAttack{action, COOLDOWN, parameter});
        game->Step();
        game->Step();
        return attack;
    }

    void Finish()
    {
        // A failed ASSERT returns from Finish alone; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(game->WaitUntil([this] { return !enemy->waitingForAttack; }));
    }

    void Suffer(ESAActionsEnum action, float parameter = 1)
    {
        Begin(action, parameter);
        Finish();
    }

    int CountEffects(std::string_view name) const
    {
        return static_cast<int>(std::ranges::count(Game().effectsLayer->Children(), name, &Object::name));
    }

    static int CountFrozen()
    {
        return static_cast<int>(
            std::ranges::count(FindAll<PieceSlotController>(), true, &PieceSlotController::isFrozen));
    }
};

TEST_F(SpecialAttackTest, EachShotLeavesItsMarkOnOnePiece)
{
    const auto pieces = Board::Grid().Pieces();
    for (const ESAActionsEnum action : {fogPieces, bitePieces, freezePieces, killPieces})
        Suffer(action);
    const auto isFogged = [](const PieceController* piece) { return piece->fogImage->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(pieces, isFogged), 1);
    EXPECT_EQ(std::ranges::count_if(pieces, &PieceController::willBite), 1);
    EXPECT_EQ(CountFrozen(), 1);
    EXPECT_EQ(CountOnBoard('x'), 1);
    EXPECT_TRUE(Game().effectsLayer->Children().empty());
}

TEST_F(SpecialAttackTest, OilComesInWholeShotsAndDriesUp)
{
    Suffer(hideGridParts, -1);
    // The negative count adds no spot and 2.9 is cut down to 2, hence two spots after both
    // attacks.
    Suffer(hideGridParts, 2.9f);
    game->Wait(9s);
    EXPECT_EQ(CountEffects("oilSpot"), 2);
    game->Wait(1100ms);
    EXPECT_EQ(CountEffects("oilSpot"), 0);
}

TEST_F(SpecialAttackTest, NoOilOutlivesTheFight)
{
    Suffer(hideGridParts, 2);
    Begin(hideGridParts, 3);
    // Only the first attack's two spots exist here; the three shots of the second are still on
    // their way.
    ASSERT_EQ(CountEffects("oilSpot"), 2);
    WinFight();
    // Three seconds is well within the nine that oil survives in the test above, so the spots must
    // go because the fight ended.
    game->Wait(3s);
    EXPECT_EQ(CountEffects("oilSpot"), 0);
    EXPECT_EQ(CountEffects("ESAFX_dirtSplash"), 0);
}

TEST_F(SpecialAttackTest, RemovalAimsOnlyAtPowerPieces)
{
    Board::Set({"", "..A"});
    Begin(removePieces, 5);
    EXPECT_EQ(CountEffects("ESAFX_bluePoint"), 5);
    Finish();
    EXPECT_EQ(Board::Read()[1][2], '1');
    // All five beams went to the single 'A'; with it gone, the second attack has no target and
    // fires none.
    Begin(removePieces, 5);
    EXPECT_EQ(CountEffects("ESAFX_bluePoint"), 0);
}

TEST_F(SpecialAttackTest, FrostSparesALineThatStartsToSlideWhileTheBeamsFly)
{
    Begin(freezePieces, 700);
    Board::Hold(*game, 0, 5, {1, 0});
    Finish();
    // Of the 36 cells, the six in the sliding row 5 stay free: 36 - 6 = 30.
    EXPECT_EQ(CountFrozen(), 30);
    EXPECT_FALSE(Board::Cell(3, 5).isFrozen);
}

TEST_F(SpecialAttackTest, ShotsAtCellsThatHaveEmptiedMeanwhileChangeNothing)
{
    Begin(killPieces, 10);
    Board::Set(Board::Picture(6, "______"));
    Finish();
    EXPECT_EQ(CountOnBoard('_'), 36);
}

TEST_F(SpecialAttackTest, AnAttackWaitsForTheMatchesAndThenForThePauseScreen)
{
    Board::Match(*game);
    Begin(killPieces);
    Game().PauseTheGame();
    WaitForQuietBoard();
    game->Wait(1s);
    EXPECT_EQ(CountOnBoard('x'), 0);
    Game().ResumeTheGame();
    Finish();
    EXPECT_EQ(CountOnBoard('x'), 1);
}

TEST_F(SpecialAttackTest, AnAttackThatWaitsTooLongIsLostButStillOpensWounds)
{
    enemy->CreateActiveEffect({EffectType::BLEED, 60, 0, 7}, 1);
    // Keeps the board busy for good, so the attack can only end by giving up its wait.
    Board::Grid().lineMatchProcessing = true;
    Suffer(killPieces);
    EXPECT_EQ(CountOnBoard('x'), 0);
    EXPECT_EQ(enemy->health, FULL_HEALTH - 7);
}

TEST_F(SpecialAttackTest, TheCooldownDoublesWhenSlowedAndStandsStillInAPause)
{
    enemy->CreateActiveEffect({EffectType::SLOW, 60, 0, 0}, 1);
    const EnemySpecialAttack& attack = Begin(fogPieces);
    Finish();
    Game().PauseTheGame();
    game->Wait(5s);
    Game().ResumeTheGame();
    game->Step();
    // Slowing turns 100 into 200. Had the 5 s pause counted, about 195 would remain, far outside
    // the tolerance.
    EXPECT_NEAR(attack.nextAttackTime - Time::Now(), 2 * COOLDOWN, 0.1);
}

TEST_F(SpecialAttackTest, TheSpinTakesTheLineFromTheFingerAndKeepsEveryPiece)
{
    Board::Set({"AAAAx", "xA"});
    const Board::Picture before = Board::Read();
    Board::Hold(*game, 0, 5, {0.25f, 0});
    Begin(clearGrid);
    EXPECT_FALSE(Game().userInputEnable);
    EXPECT_EQ(Board::Cell(0, 5).Piece()->Owner().position, Vec2(0));
    Finish();
    game->Wait(200ms);

    EXPECT_TRUE(Game().userInputEnable);
    EXPECT_EQ(Board::Grid().gridArea->rotation, 0);
    EXPECT_NE(Board::Read(), before);
    // The first row has four 'A' and one 'x', the second one of each: 5 and 2 in all, so the spin
    // neither loses nor doubles a piece.
    EXPECT_EQ(CountOnBoard('A'), 5);
    EXPECT_EQ(CountOnBoard('x'), 2);
    EXPECT_TRUE(Board::Grid().FindAllActivatedPiecesGroups().empty());
}

TEST_F(SpecialAttackTest, WhenTheLastEnemyDiesDuringTheSpinInputReturnsAfterTheFight)
{
    Begin(clearGrid);
    enemy->TakeDamage(1e6f, true);
    ASSERT_TRUE(game->WaitUntil([this] { return Game().userInputEnable; }));
    EXPECT_EQ(Game().currentRoomMode, Constants::MODE_CHILL);
}

TEST_F(SpecialAttackTest, SummoningStopsAtFiveEnemies)
{
    // Six summons of one would leave at least six enemies if nothing capped them.
    for (int round = 0; round < 6; ++round)
        Suffer(spawnEnemies, 1);
    const auto enemies = Game().GetActiveEnemies();
    ASSERT_EQ(enemies.size(), 5u);
    EXPECT_EQ(enemies.back()->Owner().name, "bat");
    EXPECT_TRUE(enemies.back()->willAttack);
}

TEST_F(SpecialAttackTest, ABeamOfNoLengthStillLands)
{
    bool landed = false;
    // Aiming at the enemy's own position makes the beam start where it ends, so it has no
    // direction to derive a rotation from.
    const Vec2 spot = Camera::Main().WorldToScreen(enemy->WorldPosition());
    enemy->CreateESAFX({ESAFXEnum::laserBeam, WHITE, 4000},
                       Shot::AtPoint(spot, [&](PieceController*) { landed = true; }));
    game->Step();
    const Object& beam = FindFirst<LaserBeam>()->Owner();
    EXPECT_TRUE(landed);
    // A NaN in either term carries into the sum, so one check covers both.
    EXPECT_TRUE(std::isfinite(beam.rotation + beam.scale.x));
}

} // namespace
} // namespace qv
