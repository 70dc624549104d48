/*
 * Visits the starting room, with its gifts and the sellers of armor, healing and lessons. Each run
 * is given just enough goods to reach one limit and fall one short of the next, so prices are
 * pinned from both sides. Loading the run again then shows that the purchases were saved.
 */
#include "VisitTest.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"

namespace qv {
namespace {

using testing::ElementsAre;

class VillageTest : public VisitTest {
protected:
    // GoogleTest builds a new fixture for each test, so a test may change this run freely before
    // entering it.
    CurrentGameData run = RunInRoom(RoomTypes::STARTING);
};

TEST_F(VillageTest, TheFirstRoomHoldsTheGiftsOfTheSkillTreeOrElseAdvice)
{
    struct Case {
        int power, gold, item, chest;
        std::vector<Vec2> pickups;
    };
    // Each case adds one gift to the case before. A lone power lies in the middle; gold, an item
    // and a chest each move the pickups to new places. Gold and the chest are not pickups and are
    // counted separately.
    const std::vector<Case> cases{
        {0, 0, 0, 0, {}},
        {1, 0, 0, 0, {{0, 0.4f}}},
        {1, 1, 0, 0, {{-1, 0.4f}}},
        {1, 1, 1, 0, {{-2, 0.4f}, {2, 0.4f}}},
        {1, 1, 1, 1, {{-2, 1.6f}, {-2, -1}}},
    };
    for (const Case& gifts : cases) {
        SCOPED_TRACE(gifts.power + gifts.gold + gifts.item + gifts.chest);
        EditSave([&gifts](Save& save) {
            save.skillsData.powerInStartingRoom = gifts.power;
            save.skillsData.goldsInStartingRoom = gifts.gold;
            save.skillsData.passiveItemInStartingRoom = gifts.item;
            save.skillsData.treasureInStartingRoom = gifts.chest;
        });
        Enter(RunInRoom(RoomTypes::STARTING, 0));

        std::vector<Vec2> places;
        for (const ItemPickupController* pickup : FindAll<ItemPickupController>()) {
            places.push_back(pickup->Owner().position);
            EXPECT_EQ(pickup->price, ItemPickupController::FREE);
        }
        EXPECT_EQ(places, gifts.pickups);
        EXPECT_EQ(Hero().gold, 10 * gifts.gold);
        EXPECT_EQ(FindAll<TreasureController>().size(), gifts.chest);
        // The advice is shown only when no power is given.
        EXPECT_EQ(Says("first-room-text"), gifts.power == 0);
        EXPECT_FALSE(game->CanTap("healer"));
    }
}

TEST_F(VillageTest, ArmorGetsDearerWithEveryPointAndEndsAtTen)
{
    run.maxArmor = 8;
    run.armor = 2;
    // Raising the maximum from 8 to 9 costs 63 and from 9 to 10 costs 70. After the first purchase
    // 69 are left, one short, until a shard is added below.
    run.metalShard = 63 + 69;
    Enter(run);
    Choose("shieldSeller");
    Choose("improveShieldButton");
    ExpectRefusal("improveShieldButton", "not-enought-metal");
    EXPECT_EQ(Hero().metalShard, 69);
    EXPECT_FALSE(Saved().GetAchievementByKey("haveBigShield"));

    ++Hero().metalShard;
    Choose("improveShieldButton");
    EXPECT_FALSE(game->CanTap("improveShieldButton"));
    EXPECT_TRUE(Saved().GetAchievementByKey("haveBigShield"));

    QuitAndContinue();
    // Each of the two purchases raised the armor itself too, from 2 to 4.
    EXPECT_EQ(std::tuple(Hero().armor, Hero().maxArmor, Hero().metalShard), std::tuple(4, 10, 0));
    ExpectAnswer("shieldSeller", "no-need-shield");
}

TEST_F(VillageTest, TheHealerIsPaidOnceAndMoreInLaterDungeons)
{
    for (const auto& [dungeon, price] : {std::pair(1, 20), std::pair(12, 53)}) {
        run = RunInRoom(RoomTypes::STARTING, dungeon);
        run.health = 10;
        // One herb short of the price, so the healer must refuse.
        run.herbs = price - 1;
        Enter(run);
        Choose("healer");
        ExpectRefusal("healButton", "not-enought-herbs");
        EXPECT_EQ(Hero().health, 10);

        // Enough for three treatments: 60 herbs at a price of 20 must end at 40, however often the
        // button is pressed.
        Hero().herbs = 3 * price;
        Hammer("healButton");
        game->Wait(1200ms);
        // The healer, the trainer and the seller of shields all use this line when there is
        // nothing left to do.
        ExpectAnswer("healer", "no-need-shield");

        QuitAndContinue();
        EXPECT_EQ(Hero().herbs, 2 * price);
        EXPECT_EQ(Hero().health, 100);
    }
}

TEST_F(VillageTest, TheTrainerRaisesUsableSlotsToLevelFive)
{
    // The first four numbers are the lessons from level 1 to 5, each 13 dearer than the last. The
    // 12 left over are one short of a first lesson for another slot.
    run.fish = 13 + 26 + 39 + 52 + 12;
    Enter(run);
    Choose("trainer");
    EXPECT_FALSE(game->CanTap("improveSlotButton3"));
    for (int lesson = 0; lesson < 4; ++lesson)
        Choose("improveSlotButton2");
    EXPECT_TRUE(game->Shows("+60%"));
    EXPECT_FALSE(game->CanTap("improveSlotButton2"));
    ExpectRefusal("improveSlotButton1", "not-enought-fishes");

    QuitAndContinue();
    EXPECT_THAT(Hero().powerSlotLevels, ElementsAre(1, 5, 1, 1, 1));
    EXPECT_EQ(Hero().fish, 12);
}

TEST_F(VillageTest, TheFirstThirdAndFifthMasteredSlotEachEarnAnAchievement)
{
    // Slots 3 to 5 need their skills before the trainer offers them.
    EditSave([](Save& save) {
        save.skillsData.gridPowerSlot3 = save.skillsData.gridPowerSlot4 = save.skillsData.gridPowerSlot5 = 1;
    });
    run.powerSlotLevels = {4, 4, 4, 4, 4};
    // Every slot stands at level 4, so one lesson of 52 masters each.
    run.fish = 5 * 52;
    Enter(run);
    Choose("trainer");
    for (int mastered = 1; mastered <= 5; ++mastered) {
        Choose(fmt::format("improveSlotButton{}", mastered));
        // Checked after each lesson in both directions: with two mastered slots, levelMax1Slot is
        // earned while levelMax3Slot and levelMax5Slot are not.
        for (const int needed : {1, 3, 5})
            EXPECT_EQ(Saved().GetAchievementByKey(fmt::format("levelMax{}Slot", needed)), mastered >= needed);
    }
    Choose("closeButton");
    ExpectAnswer("trainer", "no-need-shield");
}

} // namespace
} // namespace qv
