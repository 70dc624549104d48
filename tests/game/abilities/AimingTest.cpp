/*
 * Plays the aiming of powers through the real screen: a match or a helper opens it, taps and drags
 * choose the target, and the confirm button fires. The health lost by the three enemies shows who
 * was hit and how often. Other tests cut the aiming short by a pause, a victory, a death or a
 * return to the title. They check that its controls close, that the game is no longer held and
 * that the board still works.
 */
#include "engine/scene/Scene.h"
#include "game/dungeon/DoorController.h"
#include "support/PowerTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;

class AimingTest : public PowerTest {
protected:
    void Confirm()
    {
        // Lets a few frames pass between choosing the target and confirming it.
        game->Wait(50ms);
        game->Tap("confirmButton");
        Settle();
    }

    void ExpectNoAiming()
    {
        for (const auto& shown :
             {Game().resolvePowerArea, Game().lineAttackControl, Game().coneAttackControl, Game().zoneAttackControl})
            EXPECT_FALSE(shown->IsActive()) << shown->name;
        EXPECT_FALSE(Game().gamePaused);
    }

    /// A slide in the running fight fires a power that hurts.
    void ExpectALiveBoard()
    {
        // Takes the first active enemy, so a fight with at least one enemy must be on. Its health
        // is filled up first, so that any loss seen below comes from the match made here.
        const Handle<EnemyController> enemy = Game().GetActiveEnemies().front();
        enemy->health = FULL_HEALTH;
        Carry("Bomb");
        Board::Match(*game);
        EXPECT_TRUE(game->WaitUntil([&] { return enemy->health < FULL_HEALTH; }, 2s));
    }

    /// The only way to have both on screen, since aiming holds the game and a held game shows no pause screen.
    void PauseAsTheAimingOpens()
    {
        Carry("MyFirstBow");
        Board::Match(*game);
        // The pause has to be tapped after the match has begun and before the aiming opens. A
        // failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(game->WaitUntil([] { return Board::Grid().lineMatchProcessing; }));
        game->Tap("pauseButton");
        game->Wait(1s);
        ASSERT_TRUE(Game().resolvePowerArea->IsActive());
    }
};

TEST_F(AimingTest, ASwordWaitsOnTheFirstEnemyAndStrikesTheOneThatIsTapped)
{
    BeginAiming("MyFirstSword");
    game->Wait(2s);
    EXPECT_TRUE(enemies[0]->selectedBox->IsActive());
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));

    game->Tap(PointOn(2));
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 15));
    EXPECT_FALSE(enemies[2]->selectedBox->IsActive());
    ExpectNoAiming();
}

TEST_F(AimingTest, ALineFollowsTheFingerAndPiercesAllOnIt)
{
    // Moves the second enemy onto the line from the hero to the third, so one shot costs both of
    // them 10.
    enemies[1]->Owner().position = {3.3f, 2.95f};
    BeginAiming("MyFirstBow");
    EXPECT_TRUE(enemies[0]->isSelected);
    game->Drag(PointOn(0), PointOn(2));
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(0, 10, 10));
}

TEST_F(AimingTest, AConeAndAZoneCatchTwoNeighbours)
{
    BeginAiming("ShotBow S1");
    game->Drag(PointOn(0), (PointOn(1) + PointOn(2)) / 2.0f);
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(0, 8, 8));

    BeginAiming("MagicWand");
    game->Tap((PointOn(0) + PointOn(1)) / 2.0f);
    Confirm();
    // Losses add up over both shots: the wand takes 9 from the first two, so the second enemy
    // stands at 8 + 9 = 17.
    EXPECT_THAT(Losses(), ElementsAre(9, 17, 8));
}

TEST_F(AimingTest, AnEnemyTappedBetweenTwoPowersIsNoFreeTarget)
{
    BeginAiming("MyFirstSword");
    Confirm();
    game->Tap(PointOn(2));
    BeginAiming("MyFirstBow");
    Confirm();
    // Both powers fall on the first enemy, 15 from the sword and 10 from the bow. The tap made in
    // between, with no aiming open, must not choose the third.
    EXPECT_THAT(Losses(), ElementsAre(25, 0, 0));
}

TEST_F(AimingTest, AimingAtTheHerosOwnPlacePointsToTheRight)
{
    // Target and hero coincide, so there is no direction to compute an angle from, and the control
    // has to fall back to a fixed one.
    Hero().PointAt(*Game().coneAttackControl, Hero().WorldPosition());
    EXPECT_EQ(Game().coneAttackControl->rotation, -90);
}

TEST_F(AimingTest, AMissSpendsThePowerOnceAndTheNextRunAsksAgain)
{
    Carry("MyFirstBow");
    // The slide brings the lone A into the gap of the first row and completes a run of four. The
    // last row holds another, so the power is asked for twice.
    Board::Set({".AAA", "A", "..4444", "", "", "..AAAA"});
    Board::Slide(*game, 0, 1, {0, -1});
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("confirmButton"); }, 2s));
    game->Tap(Camera::Main().WorldToScreen(Hero().WorldPosition() + Vec2(3, 0)));
    game->Wait(50ms);

    game->Tap("confirmButton");
    // The second tap comes at once and must not fire again or use up the next run. Only the later
    // confirm costs the enemy 10.
    game->Tap("confirmButton");
    ASSERT_TRUE(game->WaitUntil([this] { return Game().lineAttackControl->IsActive(); }, 2s));
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(10, 0, 0));
    ExpectNoAiming();
}

TEST_F(AimingTest, AMissWithTheLastRunGivesTheBoardBack)
{
    BeginAiming("MagicWand");
    game->Tap(Camera::Main().WorldToScreen(Hero().WorldPosition() + Vec2(3, -1)));
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));
    ExpectNoAiming();
    ExpectALiveBoard();
}

TEST_F(AimingTest, ResumingLeavesAWaitingPowerWaiting)
{
    PauseAsTheAimingOpens();
    // The pause screen lies over the aiming, so its button is out of reach until the game is
    // resumed.
    EXPECT_FALSE(game->CanTap("confirmButton"));
    game->Tap("resumeButton");
    EXPECT_FALSE(Game().pauseScreen->IsActive());
    // Resuming lifts only the pause screen; the open aiming still holds the game.
    EXPECT_TRUE(Game().gamePaused);
    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(10, 0, 0));
    ExpectNoAiming();
}

// Aiming holds the game already. The pause button keeps its tap from the aiming area all the same.
TEST_F(AimingTest, ThePauseButtonLeavesAWaitingPowerWaiting)
{
    BeginAiming("MyFirstBow");
    game->Tap("pauseButton");
    game->Wait(300ms);
    EXPECT_FALSE(Game().pauseScreen->IsActive());
    EXPECT_TRUE(Game().gamePaused);
    EXPECT_THAT(Losses(), ElementsAre(0, 0, 0));

    Confirm();
    EXPECT_THAT(Losses(), ElementsAre(10, 0, 0));
    ExpectNoAiming();
}

TEST_F(AimingTest, APowerMatchedBehindThePauseScreenStrikesOnlyAfterIt)
{
    // With one enemy left the test confirms no target, so only the pause screen holds the blow
    // back.
    enemies[1]->Remove();
    enemies[2]->Remove();
    Board::Match(*game);
    ASSERT_TRUE(game->WaitUntil([] { return Board::Grid().lineMatchProcessing; }));
    game->Tap("pauseButton");
    game->Wait(2s);
    EXPECT_EQ(enemies[0]->health, FULL_HEALTH);
    game->Tap("resumeButton");
    Settle();
    EXPECT_EQ(enemies[0]->health, FULL_HEALTH - 15);
}

TEST_F(AimingTest, TheLastKillClosesTheAiming)
{
    BeginAiming("ShotBow S1");
    WinFight();
    ExpectNoAiming();

    game->Tap(FindFirst<DoorController>()->Owner());
    ASSERT_TRUE(game->WaitUntil([this] { return Game().IsFightOn(); }));
    WaitForRoom();
    ExpectALiveBoard();
}

TEST_F(AimingTest, TheHerosDeathClosesTheAiming)
{
    BeginAiming("MagicWand");
    // With the revive already used, the blow is final and the death gets counted.
    Hero().reviveWithAdUsed = true;
    Hero().TakeDamage(1000);
    game->Wait(100ms);
    ExpectNoAiming();
    EXPECT_TRUE(Board::Grid().gridInputZone->IsActive());
    EXPECT_TRUE(game->WaitUntil([this] { return Saved().statsData.nbDeath == 1; }));
}

TEST_F(AimingTest, LeavingTheRunClosesTheAiming)
{
    PauseAsTheAimingOpens();
    game->Tap("pauseSettingButton");
    game->Wait(500ms);
    game->Tap("backToTitleButton");
    game->Wait(1s);
    game->Tap("continueButton");
    WaitForRoom();
    ExpectNoAiming();
    ExpectALiveBoard();
}

} // namespace
} // namespace qv
