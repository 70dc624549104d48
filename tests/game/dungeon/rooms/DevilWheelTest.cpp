/*
 * Spins the devil's wheel and compares what the picture shows with what the hero receives. The
 * angle of the wheel is turned into a prize independently of the room's own choice, so picture and
 * payout are checked against each other. Other tests cover the price in health, the free spin, the
 * doors during a spin and runs left halfway.
 */
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/DevilWheelRoomController.h"
#include "game/dungeon/rooms/VisitTest.h"

#include <set>

namespace qv {
namespace {

using Prize = DevilWheelRoomController::Prize;

class DevilWheelTest : public VisitTest {
protected:
    void EnterWheelRoom() { Enter(RunInRoom(RoomTypes::DEVIL_WHEEL)); }
    DevilWheelRoomController& Room() const { return *Rooms().devilWheelRoom; }

    // ASSERT_TRUE returns from its function without a value, so it needs a void one and cannot
    // stand in SpinAfresh.
    void WaitForPayout()
    {
        ASSERT_TRUE(game->WaitUntil([this] { return !Game().blockingPanelOpen; }));
    }

    /// What the picture shows under the pointer.
    Prize Painted() const
    {
        // Each key is the end of a sector and no longer belongs to it. A rotation of 780 leaves
        // 60, and the first end above 60 is 123, so the prize is herbs; 55 is herbs as well, not
        // metal.
        const std::map<int, Prize> ends{{55, Prize::metal}, {123, Prize::herbs},   {178, Prize::gold},
                                        {235, Prize::fish}, {304, Prize::nothing}, {359, Prize::item}};
        return ends.upper_bound(static_cast<int>(Room().wheel->rotation) % 360)->second;
    }

    /// Sets the wheel up again and pays for a spin with empty pockets.
    Prize SpinAfresh()
    {
        // An item left from the spin before would be counted as a prize of this one.
        Rooms().RemoveAllItemPickup();
        Room().Init();
        Hero().health = 100;
        // From zero, whatever the hero holds afterwards is the prize itself.
        Hero().gold = Hero().fish = Hero().herbs = Hero().metalShard = 0;
        game->Step();
        Choose("seller");
        game->Tap("spinButton");
        WaitForPayout();
        game->Wait(200ms);
        return Painted();
    }
};

TEST_F(DevilWheelTest, PaysWhatStandsUnderThePointerAndStaysOnlyWhenThatIsNothing)
{
    EnterWheelRoom();
    Hero().goldLootChance = 25;
    const std::vector<std::pair<int, int>> piecesByDungeon{{0, 15}, {1, 17}, {3, 19}, {5, 23}, {7, 25}, {12, 33}};
    std::set<Prize> seen;
    // Stops once all six prizes have been seen, or after 60 spins. The dungeons take turns, so
    // spin 6 is back in dungeon 0 with 15 pieces; gold stays at 12 in each of them.
    for (size_t spin = 0; spin < 60 && seen.size() < 6; ++spin) {
        const auto [dungeon, pieces] = piecesByDungeon[spin % piecesByDungeon.size()];
        Dungeons().currentDungeonIndex = dungeon;
        const Prize prize = SpinAfresh();
        seen.insert(prize);
        EXPECT_EQ(Hero().gold, prize == Prize::gold ? 12 : 0);
        EXPECT_EQ(Hero().fish, prize == Prize::fish ? pieces : 0);
        EXPECT_EQ(Hero().herbs, prize == Prize::herbs ? pieces : 0);
        EXPECT_EQ(Hero().metalShard, prize == Prize::metal ? pieces : 0);
        EXPECT_EQ(FindAll<ItemPickupController>().size(), prize == Prize::item ? 1 : 0);
        EXPECT_EQ(game->CanTap("seller"), prize == Prize::nothing);
    }
    EXPECT_EQ(seen.size(), 6);
}

TEST_F(DevilWheelTest, OnePressIsOnePaymentAndNeverTheLastHealth)
{
    for (const auto& [skill, price] : {std::pair{0, 25}, {1, 15}}) {
        EnterWheelRoom();
        Saved().skillsData.devilWheelCheaper = skill;
        // Health equal to the price is refused, since paying would leave 0. One point more is
        // enough and leaves 1, which also shows that ten presses took a single payment.
        Hero().health = price;
        Choose("seller");
        EXPECT_TRUE(game->Shows("too weak"));
        EXPECT_FALSE(game->CanTap("spinButton"));

        Hero().health = price + 1;
        Choose("seller");
        EXPECT_TRUE(game->Shows(fmt::format("-{} health", price)));
        Hammer("spinButton");
        game->Wait(1s);
        QuitAndContinue();
        EXPECT_EQ(Hero().health, 1);
    }
}

TEST_F(DevilWheelTest, TheDoorsWaitForDialogAndSpinEvenWhenAPanelIsClosedMeanwhile)
{
    EnterWheelRoom();
    const int room = Rooms().roomCounter;
    // Opening and closing the settings must not lift the block that the dialog or the spin has put
    // on the doors.
    const auto tryDoorAfterSettings = [this] {
        Choose("settingButton");
        Game().CloseSettingPanel();
        game->Wait(250ms);
        game->Tap(Door().Owner());
    };
    Choose("seller");
    tryDoorAfterSettings();
    Choose("spinButton");
    tryDoorAfterSettings();
    // Long enough for the spin to end, and for a door tap that was wrongly accepted to change the
    // room.
    game->Wait(10s);
    ASSERT_EQ(Rooms().roomCounter, room);
    TakeDoor();
    EXPECT_EQ(Rooms().roomCounter, room + 1);
}

TEST_F(DevilWheelTest, TheFreeSpinIsForThoseWhoHaveDiedAndGoesWithAnySpin)
{
    EnterWheelRoom();
    EXPECT_FALSE(game->CanTap("guy"));

    EditSave([](Save& save) { save.statsData.nbDeath = 1; });
    for (const bool free : {true, false}) {
        EnterWheelRoom();
        Choose("guy");
        // Closing the offer does not spend it; the spin that follows does, whether free or paid
        // with 25 health.
        Choose("CloseButton");
        Choose(free ? "guy" : "seller");
        game->Tap(free ? "WatchAdButton" : "spinButton");
        WaitForPayout();
        EXPECT_GT(Room().wheel->rotation, 360);
        EXPECT_EQ(Hero().health, free ? 100 : 75);
        EXPECT_FALSE(game->CanTap("guy"));
    }
}

TEST_F(DevilWheelTest, TheSellerAnswersAgainAfterTheRunWasLeftAtAnyMoment)
{
    // At 0 ms the dialog is open but no spin has begun. A run left after 100 ms comes back with
    // 100 health, one left after 2000 ms with 75: the payment is saved in between.
    for (const Milliseconds spinTime : {0ms, 100ms, 2000ms, 4900ms}) {
        EnterWheelRoom();
        Choose("seller");
        if (spinTime > 0ms)
            game->Tap("spinButton");
        game->Wait(spinTime);
        LeaveAndContinue();
        EXPECT_EQ(Hero().health, spinTime > 300ms ? 75 : 100);
        EXPECT_FALSE(game->CanTap("spinButton"));
        Choose("seller");
        EXPECT_TRUE(game->CanTap("spinButton"));
    }
}

} // namespace
} // namespace qv
