/*
 * Follows the journey between dungeons: the scenes shown on the way, the markers on the map, and
 * what the save holds on arrival. Most tests start from a prepared run, leave through the exit,
 * die or give up, then wait for containers to become active in the order in which the scenes play.
 * Markers turns the map into a list that can be compared, and WaitFor reports whether a view
 * appeared in time.
 */
#include "DungeonTest.h"
#include "engine/core/Lists.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/ui/screens/GameOverScreenController.h"

namespace qv {
namespace {

using ::testing::ElementsAre;

class TravelTest : public DungeonTest {
protected:
    /// What the map shows of each dungeon so far: true for one that is cleared.
    std::vector<bool> Markers() const
    {
        std::vector<bool> cleared;
        // Dungeons without an active marker are skipped, so the length of the list is the length
        // of the path so far. In the third dungeon it reads true, true, false.
        for (const Dungeon& dungeon : Dungeons().dungeons)
            if (dungeon.marker->IsActive())
                cleared.push_back(dungeon.marker->Get<SpriteRenderer>()->sprite == Dungeons().markerFightDefeated);
        return cleared;
    }

    bool WaitFor(const Handle<Object>& view)
    {
        return game->WaitUntil([&view] { return view->IsActive(); });
    }
};

TEST_F(TravelTest, ANewGameLeadsThroughTheFirstBossIntoTheSecondDungeon)
{
    Boot();
    StartNewRun();

    for (int room = 1; room <= 13; ++room) {
        // Even rooms take the leftmost door and odd ones the last, so the forks at 3, 6, 9 and 12
        // are left by both sides in turn. With a single door both choices give index 0.
        TakeDoor(room % 2 == 0 ? 0 : Count(FindAll<DoorController>()) - 1);
        ASSERT_EQ(Rooms().roomCounter, room);
        ASSERT_EQ(Saved().currentGameData.roomCounter, room);
        // The tutorial shows up in the first room and in no later one.
        ASSERT_EQ(game->CanTap("tutorialNextButton"), room == 1);
        // Its pages are tapped away until none is left, before the fight is won.
        while (game->CanTap("tutorialNextButton"))
            game->Tap("tutorialNextButton");
        if (Game().currentRoomMode == Constants::MODE_COMBAT)
            WinFight();
    }
    ASSERT_EQ(Door().nextRoomType, RoomTypes::EXIT);

    game->Tap(Door().Owner());
    ASSERT_TRUE(WaitFor(Dungeons().wolrdContainer));
    EXPECT_TRUE(Dungeons().greenLandsCityWorldLocation->IsActive());
    // The world view is shown twice, with the map in between. Waiting for the map here keeps the
    // next wait from being met by the first showing.
    ASSERT_TRUE(WaitFor(Dungeons().worldMapContainer));
    EXPECT_THAT(Markers(), ElementsAre(false));
    ASSERT_TRUE(WaitFor(Dungeons().wolrdContainer));
    // The dungeon just left is now marked as cleared and the next one has joined the path.
    EXPECT_THAT(Markers(), ElementsAre(true, false));
    EXPECT_TRUE(Dungeons().greenLandsWorldLocation->IsActive());
    ASSERT_TRUE(WaitFor(Rooms().roomContainer));
    // The level on screen is counted from 1, the saved index from 0.
    EXPECT_TRUE(game->Shows("Level 2"));

    WaitForRoom();
    EXPECT_TRUE(Rooms().greenLandsLook->IsActive());
    EXPECT_FALSE(Game().gamePaused);
    EXPECT_EQ(Saved().currentGameData.dungeonIndex, 1);
    EXPECT_EQ(Saved().currentGameData.roomType, RoomTypes::STARTING);
}

TEST_F(TravelTest, EachSceneIsSkippedByItself)
{
    Enter(RunAfterBoss(2));
    game->Tap(Door().Owner());
    ASSERT_TRUE(WaitFor(Dungeons().wolrdContainer));

    for (const auto& next : {Dungeons().worldMapContainer, Dungeons().wolrdContainer, Rooms().roomContainer}) {
        game->Wait(1s);
        // After a second the scene is still running by itself, so it is the tap that brings on the
        // next one.
        ASSERT_FALSE(next->IsActive());
        game->Tap("skipCinematicButton");
        ASSERT_TRUE(game->WaitUntil([&next] { return next->IsActive(); }, 1s));
        // The views change places behind a nearly black screen.
        EXPECT_GT(Game().blackTransitionScreen->alpha, 0.9f);
    }
    WaitForRoom();
    EXPECT_EQ(Dungeons().currentDungeonIndex, 3);
    EXPECT_EQ(Game().blackTransitionScreen->alpha, 0);
    EXPECT_FALSE(game->CanTap("skipCinematicButton"));
}

TEST_F(TravelTest, TheFreeReviveBeginsTheSameDungeonAgainWithANewPlan)
{
    // The skill has to be in the save before the run is entered.
    EditSave([](Save& save) { save.skillsData.revive_1_p3 = 1; });
    const CurrentGameData run = RunInFight({0, 1}, 2);
    Enter(run);

    Hero().TakeDamage(1000);
    ASSERT_TRUE(WaitFor(Dungeons().reviveEffect));
    // The dungeon in which the hero fell is still the last on the path and is not marked as
    // cleared.
    EXPECT_THAT(Markers(), ElementsAre(true, true, false));
    EXPECT_TRUE(Game().GetActiveEnemies().empty());
    ASSERT_TRUE(WaitFor(Rooms().roomContainer));
    WaitForRoom();

    EXPECT_EQ(Saved().currentGameData.dungeonIndex, 2);
    EXPECT_EQ(Saved().currentGameData.roomCounter, 0);
    // The counter is back at the start, and the rooms ahead were drawn anew.
    EXPECT_NE(Saved().currentGameData.dungeonRooms, run.dungeonRooms);
    TakeDoor();
    EXPECT_TRUE(Game().IsFightOn());
}

TEST_F(TravelTest, AnEnemyThatDiesAfterTheHeroEndsNoFightAfterTheFreeRevive)
{
    EditSave([](Save& save) { save.skillsData.revive_1_p3 = 1; });
    Enter(RunInFight({0}, 2));

    Hero().TakeDamage(1000);
    // Long enough for the hero's death to be under way, but before the scene of the revive can be
    // skipped. The enemy thus dies in between, when its death must no longer count as a victory.
    game->Wait(2400ms);
    Game().GetActiveEnemies().front()->TakeDamage(1000, false);
    ASSERT_TRUE(WaitFor(Game().skipCinematicButton));
    game->Tap("skipCinematicButton");
    ASSERT_TRUE(game->WaitUntil([this] { return Game().userInputEnable; }));

    // The hero stands at the starting place, and the late death has not marked the new fight as
    // done.
    EXPECT_EQ(Hero().Owner().position, PlayerController::HOME);
    EXPECT_FALSE(Saved().currentGameData.fightDone);
}

TEST_F(TravelTest, ANewRunForgetsThePathOfTheLastOne)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP, 3));
    EXPECT_THAT(Markers(), ElementsAre(true, true, true, false));
    Game().ReturnToTileScreen();
    for (const char* button : {"newGameButton", "yesButton", "startButton"})
        game->Tap(button);
    ASSERT_TRUE(WaitFor(Dungeons().wolrdContainer));
    // The four markers of the old run have shrunk to the one of the first dungeon.
    EXPECT_THAT(Markers(), ElementsAre(false));
    WaitForRoom();
    EXPECT_TRUE(Rooms().interiorLook1->IsActive());
    // The look of the old run's room must be off as well, not just covered by the new one.
    EXPECT_FALSE(Rooms().interiorLook3->IsActive());
}

TEST_F(TravelTest, LeavingTheLastDungeonWinsTheRun)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP, Biomes::VOLCANO));
    // Called directly, without a boss or an exit door. There is no dungeon after this one, so the
    // index must stay where it is.
    Dungeons().LoadNextDungeon(true);
    EXPECT_TRUE(Game().gameOverScreen->IsActiveInHierarchy());
    EXPECT_EQ(Saved().statsData.nbWin, 1);
    EXPECT_EQ(Dungeons().currentDungeonIndex, Biomes::VOLCANO);
}

TEST_F(TravelTest, TheFirstExitRewardsSpeedAndFullHealthAndShowsIt)
{
    // The times lie on both sides of two limits: 100 earns both speed rewards, 150 just the easier
    // one and 181 neither. One point of missing health costs the third reward, and the second
    // dungeon gives none of them.
    const struct {
        int dungeon;
        float time, health;
        bool low, lower, unhurt;
    } cases[] = {
        {0, 100, 100, true, true, true},
        {0, 150, 99, true, false, false},
        {0, 181, 100, false, false, true},
        {1, 100, 100, false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.time);
        // Cleared for each case, because rewards stay in the save and would carry over to the next
        // one.
        EditSave([](Save& save) { save.achievementsData = {}; });
        CurrentGameData run = RunAfterBoss(each.dungeon);
        run.time = each.time;
        run.health = each.health;
        Enter(run);
        game->Wait(4s);

        game->Tap(Door().Owner());
        ASSERT_TRUE(WaitFor(Dungeons().wolrdContainer));
        // Gives the notification time to move into view before its position is read.
        game->Wait(500ms);
        EXPECT_EQ(Saved().achievementsData.firstLevelLowTime, each.low);
        EXPECT_EQ(Saved().achievementsData.firstLevelLowerTime, each.lower);
        EXPECT_EQ(Saved().achievementsData.firstLevelFullHealth, each.unhurt);
        // A negative x means that the notification is showing. The harder speed reward needs no
        // mention, since the cases that earn it earn the easier one too.
        EXPECT_EQ(Game().achievementNotifRT->position.x < 0, each.low || each.unhurt);
    }
}

} // namespace
} // namespace qv
