/*
 * Fights bosses to the end and reads the outcome from the room, the chest and the save. Runs are
 * built as data, entered, then driven by taps and timed waits. What has to last is checked by
 * leaving the run and continuing it.
 */
#include "engine/core/Lists.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/dungeon/rooms/VisitTest.h"

namespace qv {
namespace {

class BossRoomTest : public VisitTest {
protected:
    BossRoomController& Room() const { return *Rooms().bossRoom; }

    // The result refers to an object of the current room, so fetch it anew after a run is left or
    // entered. With no pickup in the room, at(0) throws.
    ItemPickupController& OpenChest()
    {
        game->Wait(1s);
        Choose("chest", 1200ms);
        return *FindAll<ItemPickupController>().at(0);
    }
};

TEST_F(BossRoomTest, TheBarFollowsTheBossWhoseChestKeepsItsPower)
{
    Enter(RunInRoom(RoomTypes::BOSS, Biomes::GREENLANDS));
    // A quarter of the health should give a bar scale of 0.25 once a step has redrawn it.
    Game().GetActiveEnemies().at(0)->health /= 4;
    game->Step();
    EXPECT_NEAR(Room().bossHealthBarGUISprite->scale.x, 0.25f, 0.002f);

    WinFight();
    EXPECT_FALSE(Room().bossHealthBar->IsActive());
    EXPECT_TRUE(Saved().achievementsData.beatOgreEasy && Saved().achievementsData.beatOgreNormal);
    const Power* power = OpenChest().power;
    EXPECT_FALSE(game->CanTap("guy"));

    // Under a new seed anything drawn again would differ, so an equal power has to come from the
    // save.
    ++options.seed;
    QuitAndContinue();
    EXPECT_EQ(OpenChest().power, power);
    TakeDoor();
    EXPECT_EQ(Dungeons().currentDungeonIndex, Biomes::GREENLANDS + 1);
}

TEST_F(BossRoomTest, ThePowerCanBeSwappedOnceAndOnlyUntilItIsTaken)
{
    // The offer of guy needs a recorded death.
    EditSave([](Save& save) { save.statsData.nbDeath = 1; });
    CurrentGameData run = RunAfterBoss(1);
    // The hero's own power, which no swap can give.
    run.rndTreasureSeed1 = LootCode::POWER;
    Enter(run);
    EXPECT_FALSE(game->CanTap("guy"));
    const ItemPickupController& pickup = OpenChest();
    // Closing the panel must use up neither the power nor the offer, so guy can be chosen a second
    // time.
    Choose("guy", 1200ms);
    Choose("CloseButton", 1200ms);
    EXPECT_EQ(pickup.power, &Powers::catalog[0]);
    Choose("guy", 1200ms);
    Choose("WatchAdButton", 1200ms);
    EXPECT_NE(pickup.power, &Powers::catalog[0]);
    EXPECT_FALSE(game->CanTap("guy"));

    // A swap is not saved: the chest gives catalog[0] again and the offer is back.
    LeaveAndContinue();
    EXPECT_EQ(OpenChest().power, &Powers::catalog[0]);
    EXPECT_TRUE(game->CanTap("guy"));

    Enter(RunAfterBoss(1));
    OpenChest();
    ASSERT_TRUE(game->CanTap("guy"));
    Choose("itemPickup", 1200ms);
    Choose("itemActionButton", 1200ms);
    game->Wait(500ms);
    EXPECT_FALSE(game->CanTap("guy"));
}

TEST_F(BossRoomTest, OnlyTheSecondBossOfTheVolcanoWinsTheRun)
{
    CurrentGameData run = RunInRoom(RoomTypes::BOSS, Biomes::VOLCANO);
    // At counter 13 the boss is the earlier of the two, with a door leading on.
    run.roomCounter = 13;
    Enter(run);
    WinFight();
    OpenChest();
    EXPECT_TRUE(Saved().achievementsData.beatRedDragonNormal);
    EXPECT_FALSE(Saved().achievementsData.beatBlackDragonNormal);
    EXPECT_EQ(Door().nextRoomType, RoomTypes::COMBAT);

    Enter(RunInRoom(RoomTypes::BOSS, Biomes::VOLCANO));
    EXPECT_FALSE(FindFirst<DoorController>());
    Game().GetActiveEnemies().at(0)->TakeDamage(1e6f, true);
    ASSERT_TRUE(game->WaitUntil([this] { return Saved().achievementsData.beatBlackDragonNormal; }));
    // The achievement is saved first and the win only later, so 900 ms on nbWin is still 0.
    game->Wait(900ms);
    EXPECT_FALSE(FindFirst<TreasureController>());
    EXPECT_EQ(Saved().statsData.nbWin, 0);
    game->Wait(5s);
    EXPECT_EQ(Saved().statsData.nbWin, 1);
    EXPECT_FALSE(Saved().currentGameData.exist);
}

// However late or early on its way in the final boss falls, the run is won and nothing is left to do.
TEST_F(BossRoomTest, TheFinalBossWinsTheRunWhenItFallsOnItsWayIn)
{
    for (const Milliseconds afterItStands : {0ms, 1200ms, 2400ms}) {
        CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP, Biomes::VOLCANO);
        // Moves the camp to index n - 2 of n rooms, so that its door leads to the last one. The
        // old place is overwritten first; if both indexes were equal, the camp would still stand.
        run.dungeonRooms->at(run.roomCounter) = {RoomTypes::COMBAT};
        run.roomCounter = Count(*run.dungeonRooms) - 2;
        run.dungeonRooms->at(run.roomCounter) = {RoomTypes::FIRECAMP};
        Enter(run);
        game->Tap(Door().Owner());
        ASSERT_TRUE(game->WaitUntil([this] { return !Game().GetActiveEnemies().empty(); }));
        game->Wait(afterItStands);
        ASSERT_FALSE(Game().userInputEnable) << "the hero is already in, " << afterItStands.count() << " ms";
        // The debug control's blow is smaller than the dragon's health: it takes a few taps.
        while (!Game().GetActiveEnemies().empty())
            Game().KillAllEnemies();

        EXPECT_TRUE(game->WaitUntil([this] { return Saved().statsData.nbWin == 1; }, 15s))
            << afterItStands.count() << " ms";
        EXPECT_TRUE(Saved().achievementsData.beatBlackDragonNormal);
        EXPECT_FALSE(Saved().currentGameData.exist);
        // The save outlives the round, and a win left in it would end the next round's wait at
        // once.
        EditSave([](Save& save) { save.statsData.nbWin = 0; });
    }
}

} // namespace
} // namespace qv
