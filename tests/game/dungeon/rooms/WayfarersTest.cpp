/*
 * Meets the people between the fights: the camp fire, the useless fellow, the carpet, the trader
 * and the smith. Most visits open a dialog by name, press its button many times and then count
 * health, armor and goods, so a repeated payment cannot hide. The last test leaves a run in the
 * middle of such visits and repeats them after continuing.
 */
#include "VisitTest.h"
#include "engine/draw/Text.h"
#include "game/dungeon/rooms/TraderRoomController.h"
#include "game/ui/ItemPanelController.h"

namespace qv {
namespace {

using namespace RoomTypes;

class WayfarersTest : public VisitTest {
protected:
    /// A hero who needs every service and can pay for it.
    static CurrentGameData NeedyRun(int roomType)
    {
        CurrentGameData run = RunInRoom(roomType);
        run.health = 10;
        run.armor = 1;
        run.maxArmor = 5;
        run.gold = run.herbs = 50;
        return run;
    }
};

TEST_F(WayfarersTest, TheCampFireHealsOncePerVisit)
{
    CurrentGameData run = RunBefore({FIRECAMP});
    run.health = 10;
    Enter(run);
    // Sleep takes time: after 1 s the hero still has 10 health, and is healed by 2.6 s.
    Choose("firecamp", 1000ms);
    EXPECT_TRUE(game->Shows("Z Z Z"));
    EXPECT_EQ(Hero().health, 10);
    game->Wait(1600ms);
    EXPECT_EQ(Hero().health, 100);

    // Health is lowered again so that the refusal can only come from the visit being used up, not
    // from full health.
    Hero().health = 10;
    ExpectAnswer("firecamp", "not-tired");
    TakeDoor();
    EXPECT_EQ(Hero().health, 10);
    Choose("firecamp", 2600ms);
    EXPECT_EQ(Hero().health, 100);
}

TEST_F(WayfarersTest, TheUselessFellowSaysOneLineAtATimeRoundAndRound)
{
    CurrentGameData run = RunInRoom(MYSTERY);
    // A mystery room can be several things; this fixes which one.
    run.rndMysteryRoomChoice = NOTHING;
    Enter(run);
    // Ten quick taps must not skip ahead: the first line stays until it has faded.
    Hammer("nothingRoom");
    EXPECT_TRUE(Says("no-luck"));
    EXPECT_FALSE(Says("next-time"));
    game->Wait(1500ms);
    for (const std::string_view line : {"next-time", "sorry", "no-luck"})
        ExpectAnswer("nothingRoom", line);
}

TEST_F(WayfarersTest, TheCarpetIsPaidOnceAndSkipsOneDungeon)
{
    // The price is 20 gold, so 19 is refused, and 60 must leave 40 after ten presses. With the
    // skill the ride is free even without gold.
    for (const auto& [skill, gold, left] : {std::tuple(0, 20, 0), {0, 60, 40}, {1, 0, 0}}) {
        EditSave([free = skill](Save& save) { save.skillsData.skipRoomFree = free; });
        Enter(RunInRoom(SKIP));
        Choose("skipRoom");
        if (skill == 0) {
            Hero().gold = 19;
            ExpectRefusal("skipLevelButton", "blacksmith-not-enought-gold");
        }
        Hero().gold = gold;
        Hammer("skipLevelButton");
        WaitForRoom();
        EXPECT_EQ(Hero().gold, left);
        EXPECT_EQ(Dungeons().currentDungeonIndex, 2);
        EXPECT_EQ(Rooms().currentRoom.type, STARTING);
        EXPECT_EQ(Hero().Owner().position, Vec2(0, -2));
    }
}

TEST_F(WayfarersTest, TheCarpetCannotBeTakenOnTheWayToADoor)
{
    Enter(NeedyRun(SKIP));
    Choose("skipRoom");
    // The elf's dialog keeps the doors shut even after another panel has come and gone.
    Choose("power1", 400ms);
    Game().itemPanel->Close();
    game->Wait(400ms);
    game->Tap(Door().Owner());
    // Input goes off once the hero walks to a door, so input still on means the tap had no effect.
    ASSERT_TRUE(Game().userInputEnable);

    // Lifts the block by hand and sends the hero to the door while the dialog is still up, a state
    // that taps alone cannot reach here. The button must then neither take gold nor change the
    // dungeon.
    Game().blockingPanelOpen = false;
    Rooms().EnterDoor(Door());
    Choose("skipLevelButton", 5s);
    EXPECT_EQ(Hero().gold, 50);
    EXPECT_EQ(Dungeons().currentDungeonIndex, 1);
}

TEST_F(WayfarersTest, TheTraderMakesAllTwelveExchangesAndGivesNoCredit)
{
    // The order matters: the value is the index into carried, and value + 1 is the number of the
    // menu button.
    enum Good { GOLD, METAL, FISH, HERBS };
    struct Exchange {
        Good from;
        int row, given;
        Good to;
        int received;
    };
    constexpr Exchange EXCHANGES[]{
        {GOLD, 1, 4, METAL, 3}, {GOLD, 2, 4, FISH, 1},   {GOLD, 3, 2, HERBS, 1},  {METAL, 1, 3, GOLD, 4},
        {METAL, 2, 3, FISH, 1}, {METAL, 3, 3, HERBS, 2}, {FISH, 1, 1, GOLD, 4},   {FISH, 2, 1, METAL, 3},
        {FISH, 3, 1, HERBS, 2}, {HERBS, 1, 1, GOLD, 2},  {HERBS, 2, 2, METAL, 3}, {HERBS, 3, 2, FISH, 1},
    };
    Enter(RunInRoom(TRADER));
    const TraderRoomController& trader = *Rooms().traderRoom;
    // Pointers to the hero's own counters, valid as long as the run is not entered again.
    const std::array carried{&Hero().gold, &Hero().metalShard, &Hero().fish, &Hero().herbs};
    Choose("traderRoom");
    for (const auto& [from, row, given, to, received] : EXCHANGES) {
        // Stock for two trades but not for three. At 4 gold for 3 metal the hero starts with 11,
        // ends with 3 gold and 6 metal, and the other eight presses must do nothing.
        SCOPED_TRACE(testing::Message() << from << " for " << to);
        *carried[from] = 3 * given - 1;
        *carried[to] = 0;
        Choose(fmt::format("tradeMenuButton{}", from + 1));
        EXPECT_EQ(trader.tradeQtyFrom[row - 1]->GetText(), std::to_string(given));
        EXPECT_EQ(trader.tradeQtyTo[row - 1]->GetText(), std::to_string(received));
        Hammer(fmt::format("tradeButton{}", row));
        EXPECT_EQ(*carried[from], given - 1);
        EXPECT_EQ(*carried[to], 2 * received);
        Choose("backToMenuButton");
    }

    // Closing from inside an exchange must not be remembered: the next visit starts at the menu.
    for (const std::string_view name : {"tradeMenuButton1", "closeButton", "traderRoom"})
        Choose(name);
    EXPECT_TRUE(game->CanTap("tradeMenuButton1"));
    EXPECT_FALSE(game->CanTap("tradeButton1"));
}

TEST_F(WayfarersTest, TheSmithRepairsWhatTheHeroCanPayForAndIsPaidOnce)
{
    struct Case {
        std::string_view button;
        int gold;
        std::string label;
        int armorAfter, goldAfter;
    };
    Enter(NeedyRun(BLACKSMITH));
    // A point of armor costs 3 gold, and 4 points are missing. With 20 gold all are repaired for
    // 12. With 7 the second button offers only the 2 points that can be paid for, at 6.
    const std::vector<Case> cases{
        {"repairButton", 4, Locale::GetString("repair", {1, 3}), 2, 1},
        {"repairAllButton", 20, Locale::GetString("repair-all", {12}), 5, 8},
        {"repairAllButton", 7, Locale::GetString("repair", {2, 6}), 3, 1},
    };
    for (const Case& repair : cases) {
        SCOPED_TRACE(repair.label);
        Hero().armor = 1;
        Hero().gold = repair.gold;
        Choose("blacksmith");
        EXPECT_TRUE(game->Shows(repair.label));
        Hammer(repair.button);
        game->Wait(1200ms);
        EXPECT_EQ(Hero().armor, repair.armorAfter);
        EXPECT_EQ(Hero().gold, repair.goldAfter);
    }

    Choose("blacksmith");
    // The last case left 1 gold, too little for a single point, and armor still to repair.
    ExpectRefusal("repairButton", "blacksmith-not-enought-gold");
    ExpectRefusal("repairAllButton", "blacksmith-not-enought-gold");
    Choose("closeButton");
    Choose("blacksmith");
    // The refusal replaced the smith's text, which has to be back when the dialog is opened again.
    EXPECT_TRUE(Says("blacksmith-text"));
    Choose("closeButton");
    Hero().armor = 5;
    ExpectAnswer("blacksmith", "no-need-repair");
}

TEST_F(WayfarersTest, LeavingTheRunInTheMiddleOfAVisitLeavesNobodyDeaf)
{
    struct Visit {
        int type;
        /// The run is left right after the last of them.
        std::vector<std::string_view> taps;
    };
    // The last tap of each visit leaves something unfinished: an open dialog, or a service already
    // under way.
    const std::vector<Visit> visits{
        {STARTING, {"shieldSeller"}},
        {STARTING, {"trainer"}},
        {STARTING, {"healer", "healButton"}},
        {SHOP, {"lifePotion"}},
        {POWERS_SELLER, {"guy"}},
        {TRADER, {"traderRoom", "tradeMenuButton1"}},
        {SKIP, {"skipRoom"}},
        {BLACKSMITH, {"blacksmith", "repairButton"}},
        {FIRECAMP, {"firecamp"}},
    };
    EditSave([](Save& save) { save.statsData.nbDeath = 1; });
    for (const auto& [type, taps] : visits) {
        SCOPED_TRACE(taps.back());
        Enter(NeedyRun(type));
        for (const std::string_view name : taps)
            Choose(name, 250ms);
        Game().ReturnToTileScreen();
        game->Wait(3s);
        Choose("continueButton");
        WaitForRoom();
        EXPECT_FALSE(Game().blockingPanelOpen);
        // What had been started is neither paid nor given: a healing left after 250 ms costs no
        // herbs and brings no health.
        EXPECT_EQ(std::tuple(Hero().health, Hero().gold, Hero().herbs), std::tuple(10, 50, 50));

        for (const std::string_view name : taps)
            Choose(name, 250ms);
        EXPECT_TRUE(Game().blockingPanelOpen);
        // Healing, repair and sleep darken the screen, so here the repeated tap must have started
        // the service again, not just opened a dialog.
        const bool darkens = type == FIRECAMP || type == BLACKSMITH || taps.back() == "healButton";
        EXPECT_EQ(Game().blackTransitionScreen->alpha > 0, darkens);
    }
}

} // namespace
} // namespace qv
