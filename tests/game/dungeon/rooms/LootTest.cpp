/*
 * Checks what chests, bushes and rocks give and that it reaches the hero. Chest contents are
 * forced through a code in the run, while random amounts are sampled many times and compared as
 * sets or counts. The rest follows pickups from the moment they drop until a door is used.
 */
#include "engine/draw/SpriteRenderer.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/dungeon/loot/Breakables.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/ResourcePickups.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/TreasureRoomController.h"
#include "game/dungeon/rooms/VisitTest.h"

#include <set>

namespace qv {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class LootTest : public VisitTest {
protected:
    /// Taps twice, as an eager player does.
    void OpenChestHolding(int code)
    {
        CurrentGameData run = RunInRoom(RoomTypes::TREASURE);
        run.rndTreasureSeed1 = code;
        Enter(run);
        const Object& chest = FindFirst<TreasureController>()->chest->Owner();
        game->Tap(chest);
        game->Tap(chest);
        game->Wait(5s);
    }

    /// How much the room's first prop drops, over many breaks.
    template <class Prop, class Pickup> std::set<int> Yields()
    {
        std::set<int> yields;
        Prop& prop = *FindFirst<Prop>();
        for (int breaks = 0; breaks < 50; ++breaks) {
            // A broken prop has to count as whole before it can break again.
            prop.isBroke = false;
            prop.Break();
            game->Wait(250ms);
            yields.insert(static_cast<int>(FindAll<Pickup>().size()));
            // Pieces left lying would be added to the next count.
            Rooms().RemoveAllHerbs();
            Rooms().RemoveAllMetalShards();
        }
        return yields;
    }
};

TEST_F(LootTest, AChestGivesOnceWhatItsCodeSays)
{
    OpenChestHolding(LootCode::GOLD + 20);
    EXPECT_EQ(Hero().gold, 20);

    OpenChestHolding(LootCode::POWER + 3);
    ASSERT_EQ(FindAll<ItemPickupController>().size(), 1);
    EXPECT_EQ(FindFirst<ItemPickupController>()->power, &Powers::catalog[3]);

    OpenChestHolding(LootCode::ITEM + 5);
    EXPECT_EQ(FindFirst<ItemPickupController>()->item, &PassiveItems::catalog[5]);
    EXPECT_THAT(Hero().passiveItemsSeenCatalogIndex, testing::Contains(5));
    Choose("itemPickup", 400ms);
    game->Tap("itemActionButton");
    EXPECT_TRUE(FindFirst<ItemPickupController>()->itemTaken);
}

TEST_F(LootTest, MostChestsHoldGoldAndTwoInARoomNeverHoldTheSame)
{
    Enter(RunInRoom(RoomTypes::TREASURE));
    // A reference into the save, so the codes that Init writes are visible here.
    CurrentGameData& run = Saved().currentGameData;
    std::map<int, int> kinds;
    int pairs = 0;
    for (int visit = 0; visit < 500; ++visit) {
        Rooms().RemoveAllTreasures();
        // Init keeps codes already drawn; they have to be forgotten for a new draw.
        run.ForgetWares();
        Rooms().treasureRoom->Init();
        // Rounds the code down to its thousand, so 2345 would count under 2000.
        ++kinds[run.rndTreasureSeed1 / 1000 * 1000];
        pairs += run.rndTreasureSeed2 > 0;
        EXPECT_NE(run.rndTreasureSeed1, run.rndTreasureSeed2);
    }
    // The three expected counts add up to the 500 visits: 71% gold, 20% items and 9% powers. A
    // second chest appears in about 9% of the rooms.
    EXPECT_NEAR(kinds[LootCode::GOLD], 355, 35);
    EXPECT_NEAR(kinds[LootCode::ITEM], 100, 30);
    EXPECT_NEAR(kinds[LootCode::POWER], 45, 20);
    EXPECT_NEAR(pairs, 45, 20);
}

TEST_F(LootTest, TheDoorsWaitUntilEveryHarvestIsCollected)
{
    for (const int type : {RoomTypes::HERBS, RoomTypes::MINING}) {
        Enter(RunInRoom(type));
        std::vector<Breakable*> props;
        // Only one of the two lists has entries in a given room; both are copied so that the steps
        // below serve either type.
        std::ranges::copy(FindAll<HerbsBushController>(), std::back_inserter(props));
        std::ranges::copy(FindAll<MetalRockController>(), std::back_inserter(props));
        ASSERT_THAT(props.size(), AllOf(Ge(3), Le(6)));
        for (const Breakable* prop : props) {
            game->Tap(prop->prop->Owner());
            game->Wait(700ms);
        }
        // The door is tapped while pieces may still be lying about; they have to be collected
        // before it can be taken.
        game->Tap(Door().Owner());
        ASSERT_TRUE(game->WaitUntil([this] { return !Game().blockingPanelOpen; }));
        EXPECT_FALSE(FindFirst<HerbController>() || FindFirst<MetalShardController>());
        // The smallest yield of a prop is 3, so four props must bring at least 12.
        EXPECT_GE(type == RoomTypes::HERBS ? Hero().herbs : Hero().metalShard, 3 * props.size());

        TakeDoor();
        EXPECT_TRUE(Game().IsFightOn());
        EXPECT_FALSE(FindFirst<HerbsBushController>() || FindFirst<MetalRockController>());
    }
}

TEST_F(LootTest, WhatLiesAboutIsCollectedOnTheWayOut)
{
    CurrentGameData run = RunInRoom(RoomTypes::TREASURE);
    run.rndTreasureSeed1 = LootCode::GOLD + 20;
    Enter(run);
    game->Tap(FindFirst<TreasureController>()->chest->Owner());
    game->Wait(700ms);
    // Makes sure the coins are still on the floor; otherwise the door would have nothing to
    // collect.
    ASSERT_TRUE(FindFirst<GoldCoinController>());
    // Three different amounts, so that goods credited to the wrong counter show up.
    Rooms().DropMetals(3, {0, 0});
    Rooms().DropHerbs(4, {0, 0});
    Rooms().DropFishes(5, {0, 0});
    TakeDoor();
    EXPECT_EQ(Hero().gold, 20);
    EXPECT_EQ(Hero().metalShard, 3);
    EXPECT_EQ(Hero().herbs, 4);
    EXPECT_EQ(Hero().fish, 5);
    QuitAndContinue();
    EXPECT_EQ(Hero().gold, 20);
}

TEST_F(LootTest, HarvestsDependOnTheDifficultyAndOnTheHerbsInStock)
{
    Enter(RunInRoom(RoomTypes::HERBS, 1));
    Hero().herbs = 23;
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((Yields<HerbsBushController, HerbController>()), std::set({4, 5, 6}));
    // From 24 herbs in stock the yield falls from 4 to 6 down to 1 to 3.
    Hero().herbs = 24;
    EXPECT_EQ((Yields<HerbsBushController, HerbController>()), std::set({1, 2, 3}));
    Game().difficultyMode = Constants::DIFFICULTY_EASY;
    // On easy the same stock of 24 brings no cut. Metal below is likewise two higher than on
    // normal, 5 to 11 instead of 3 to 9.
    EXPECT_EQ((Yields<HerbsBushController, HerbController>()), std::set({6, 7, 8}));

    // A newly entered run is back on normal, so easy has to be set again afterwards.
    Enter(RunInRoom(RoomTypes::MINING));
    EXPECT_EQ((Yields<MetalRockController, MetalShardController>()), std::set({3, 4, 5, 6, 7, 8, 9}));
    Game().difficultyMode = Constants::DIFFICULTY_EASY;
    EXPECT_EQ((Yields<MetalRockController, MetalShardController>()), std::set({5, 6, 7, 8, 9, 10, 11}));
}

} // namespace
} // namespace qv
