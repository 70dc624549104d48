/*
 * Plays rooms through the real game: a test prepares a saved run, enters it, takes doors and
 * compares what the room holds. Draws condenses a room into a list of strings, so that the state
 * before and after a restart can be compared at once. Tests that restart change the seed first,
 * which shows whether the contents come from the save. The rest cover mystery outcomes, doors
 * during and after fights, prices, and the ladder shown between rooms.
 */
#include "DungeonTest.h"
#include "engine/core/Lists.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Power.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/Ressources.h"
#include "game/dungeon/MysteryOutcomes.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/ui/LevelTransitionScreenController.h"
#include "game/ui/screens/GameOverScreenController.h"

namespace qv {
namespace {

using namespace RoomTypes;

class RoomsTest : public DungeonTest {
protected:
    // Sets the outcome in advance, so that entering the room does not draw one. The tests below
    // use -1 to ask for a new draw.
    static CurrentGameData RunInMystery(int outcome, int dungeonIndex = 1)
    {
        CurrentGameData run = RunInRoom(MYSTERY, dungeonIndex);
        run.rndMysteryRoomChoice = outcome;
        return run;
    }

    /// What has been drawn for the room, as far as a continued run must meet it again.
    std::vector<std::string> Draws() const
    {
        // The type is that of the room as it turned out: a mystery that became a fight is listed
        // as a fight.
        std::vector<std::string> draws{std::string(RoomsManager::GetRoomName(Rooms().currentRoom.type))};
        for (const EnemyController* enemy : FindAll<EnemyController>())
            draws.push_back(enemy->enemyName);
        for (const DoorController* door : FindAll<DoorController>())
            draws.push_back(fmt::format("door {} for {}", door->nextRoomType, door->priceToEnter));
        // A pickup carries either a power or an item, so the name comes from whichever is set.
        for (const ItemPickupController* pickup : FindAll<ItemPickupController>())
            draws.push_back(
                fmt::format("{} for {}", pickup->power ? pickup->power->name : pickup->item->name, pickup->price));
        if (const auto* chest = FindFirst<TreasureController>())
            draws.push_back(fmt::format("chest {}", chest->seed));
        return draws;
    }
};

TEST_F(RoomsTest, EveryKindOfRoomIsContinuedWithTheSameDrawsAndCanBeLeft)
{
    for (const int type : {COMBAT, FIRECAMP, BLACKSMITH, SHOP, TREASURE, POWERS_SELLER, BOSS, MYSTERY, DEVIL_WHEEL,
                           MINING, SKIP, HERBS, FISHING, TRADER}) {
        SCOPED_TRACE(RoomsManager::GetRoomName(type));
        CurrentGameData run = RunBefore({type});
        // Gives every kind of room the same way out: two doors, of which the test takes the
        // second, to the camp fire.
        run.dungeonRooms->at(run.roomCounter + 2) = {MYSTERY, FIRECAMP};
        // Enough for the entrance price of the mystery door, which is at most 11.
        run.gold = 20;
        Enter(run);
        TakeDoor();
        const std::vector<std::string> draws = Draws();

        // With another seed, contents drawn afresh would be likely to differ, so equal draws mean
        // that they were restored.
        ++options.seed;
        QuitAndContinue();
        EXPECT_EQ(Draws(), draws);
        // Doors stay shut while a fight is on, so it has to be won before leaving.
        if (Game().IsFightOn())
            WinFight();
        TakeDoor(1);
        EXPECT_EQ(Rooms().roomCounter, run.roomCounter + 2);
    }
}

TEST_F(RoomsTest, EveryMysteryOutcomeIsContinuedAndCanBeLeft)
{
    // The set takes each outcome once, however often the table repeats it.
    for (const int outcome : std::set(MysteryOutcomes::TABLE.begin(), MysteryOutcomes::TABLE.end())) {
        SCOPED_TRACE(outcome);
        Enter(RunInMystery(outcome));
        const bool freeItem = outcome == MysteryOutcomes::FREE_ITEM;
        // A free item leaves the room a mystery; any other outcome replaces the room's type with
        // its own.
        EXPECT_EQ(Rooms().currentRoom.type, freeItem ? MYSTERY : outcome);
        EXPECT_EQ(FindAll<ItemPickupController>().size(), freeItem ? 1 : 0);
        ASSERT_EQ(Game().IsFightOn(), outcome == COMBAT || outcome == BOSS);
        if (Game().IsFightOn())
            WinFight();
        // Taken after the fight, so the continued room must also remember that it was won.
        const std::vector<std::string> draws = Draws();

        ++options.seed;
        QuitAndContinue();
        EXPECT_EQ(Draws(), draws);
        // Entering or continuing a room whose outcome is already settled does not count as a
        // meeting.
        EXPECT_EQ(Saved().currentGameData.nbTimeMeetUselessGuy, 0);
        TakeDoor();
        EXPECT_TRUE(Game().IsFightOn());
    }
}

TEST_F(RoomsTest, AMysteryBossIsThatOfTheDungeonBeforeAndOpensNoExit)
{
    Enter(RunInMystery(BOSS, Biomes::SNOW_INTERIOR));
    EXPECT_EQ(Game().GetActiveEnemies().at(0)->enemyName, Game().ressources->faerieDragon.enemyName);
    // The boss room at the end of a dungeon leads to the exit. Here the boss stands in the middle
    // of one, so its door must lead on to the next fight.
    ASSERT_EQ(FindAll<DoorController>().size(), 1);
    EXPECT_EQ(Door().nextRoomType, COMBAT);
}

TEST_F(RoomsTest, AMysteryRoomWithNoItemLeftToGiveIsEmpty)
{
    Boot();
    CurrentGameData run = RunInMystery(MysteryOutcomes::FREE_ITEM);
    // The hero owns the whole catalogue, and has seen it as well, so nothing is left to draw from.
    for (int item = 0; item < Count(PassiveItems::catalog); ++item)
        run.passiveItemsCatalogIndexes.push_back(item);
    run.passiveItemsSeenCatalogIndex = run.passiveItemsCatalogIndexes;
    Enter(run);
    EXPECT_FALSE(FindFirst<ItemPickupController>());
    TakeDoor();
    EXPECT_EQ(Rooms().roomCounter, run.roomCounter + 1);
}

TEST_F(RoomsTest, TheFourthMeetingWithTheUselessGuyIsAnAchievement)
{
    Enter(RunInRoom(FIRECAMP));
    CurrentGameData& run = Saved().currentGameData;
    int meetings = 0;
    // The outcome is random, so rooms are loaded until the fourth meeting, however many that
    // takes. The check at the top of each pass also proves that the achievement does not come
    // early.
    while (meetings < 4) {
        ASSERT_FALSE(Saved().achievementsData.meetUselessGuy);
        // Without this reset the room would keep the last outcome instead of drawing another.
        run.rndMysteryRoomChoice = -1;
        Rooms().LoadRoom(Room(MYSTERY, {}), true);
        ASSERT_TRUE(game->WaitUntil([this] { return Game().userInputEnable; }));
        // The comparison adds 1 when the draw was a meeting and 0 otherwise.
        meetings += run.rndMysteryRoomChoice == NOTHING;
    }
    EXPECT_TRUE(Saved().achievementsData.meetUselessGuy);
}

TEST_F(RoomsTest, NoMysteryDoorOfTheVolcanoSkipsItsFinalBoss)
{
    const CurrentGameData saved = RunInMystery(SKIP, Biomes::VOLCANO);
    Enter(saved);
    // A saved skip would jump over a room, so in the volcano it turns into an empty room and the
    // counter rises by one.
    EXPECT_EQ(Rooms().currentRoom.type, NOTHING);
    EXPECT_EQ(Saved().currentGameData.nbTimeMeetUselessGuy, 0);
    TakeDoor();
    EXPECT_EQ(Rooms().roomCounter, saved.roomCounter + 1);
    EXPECT_FALSE(Game().gameOverScreen->IsActiveInHierarchy());

    // A reference into the live save, so that each new draw can be read back from it.
    CurrentGameData& run = Saved().currentGameData;
    std::set<int> outcomes;
    for (int draw = 0; draw < 100; ++draw) {
        run.rndMysteryRoomChoice = -1;
        Rooms().LoadRoom(Room(MYSTERY, {}), true);
        ASSERT_TRUE(game->WaitUntil([this] { return Game().userInputEnable; }));
        outcomes.insert(run.rndMysteryRoomChoice);
    }
    EXPECT_FALSE(outcomes.contains(SKIP));
    // Shows that the loop really drew outcomes and did not just repeat a fixed one.
    EXPECT_TRUE(outcomes.contains(NOTHING));
}

TEST_F(RoomsTest, AFightThatIsWonOrHasNobodyInItLeavesTheDoorsOpen)
{
    CurrentGameData won = RunInFight({0});
    won.fightDone = true;
    CurrentGameData withoutLayout = RunInFight({0});
    withoutLayout.combatLayout.reset();

    // Three ways to have no fight in a combat room: already won, no layout saved, and a layout
    // without enemies. Each must leave the hero free to go on.
    for (const CurrentGameData& run : {won, withoutLayout, RunInFight({})}) {
        Enter(run);
        EXPECT_EQ(Game().currentRoomMode, Constants::MODE_CHILL);
        EXPECT_FALSE(Rooms().currentDecoration.empty());
        TakeDoor();
        EXPECT_TRUE(Game().IsFightOn());
    }
}

TEST_F(RoomsTest, ADoorIsShutDuringAFightAndTakenOnceOnly)
{
    const CurrentGameData run = RunInFight({0});
    Enter(run);
    game->Tap(Door().Owner());
    // Input still being on means that the tap started no change of room.
    EXPECT_TRUE(Game().userInputEnable);

    WinFight();
    // The first tap takes the door and TakeDoor taps it again during the change. The wait after it
    // leaves time for a second move, which would raise the counter by two.
    game->Tap(Door().Owner());
    TakeDoor();
    game->Wait(2s);
    EXPECT_EQ(Rooms().roomCounter, run.roomCounter + 1);
}

TEST_F(RoomsTest, AMysteryDoorCostsItsPriceUnlessTheSkillIsLearned)
{
    Enter(RunBefore({MYSTERY, COMBAT}));
    const int price = Door().priceToEnter;
    EXPECT_THAT(price, ::testing::AllOf(::testing::Ge(6), ::testing::Le(11)));
    EXPECT_EQ(Door(0).Owner().position, Vec2(-1.8f, 4.37f));
    EXPECT_EQ(Door(1).Owner().position, Vec2(1.8f, 4.37f));
    EXPECT_FALSE(Door(1).goldPrice->IsActive());

    // One coin short, the closest case that must be refused.
    Hero().gold = price - 1;
    game->Tap(Door().Owner());
    EXPECT_TRUE(Game().userInputEnable);
    EXPECT_EQ(game->PlayedClips().back(), "sounds/cannotEquip");

    // The exact price is enough and leaves nothing over.
    Hero().gold = price;
    TakeDoor();
    EXPECT_EQ(Saved().currentGameData.roomType, MYSTERY);
    EXPECT_EQ(Saved().currentGameData.gold, 0);

    // Written into the save before Enter, so that the run starts with the skill.
    EditSave([](Save& save) { save.skillsData.freeMysteryRoom = 1; });
    Enter(RunBefore({MYSTERY}));
    EXPECT_EQ(Door().priceToEnter, 0);
}

TEST_F(RoomsTest, TheVolcanoHasTwoLaddersAndThreeLooks)
{
    // The first part has 14 steps and the second 7, counted from 0 again at slot 14. A step is 96
    // high and the last one of a ladder adds 23: slot 16 gives 2 * 96 = 192, slot 20 gives 6 * 96
    // + 23 = 599.
    const struct {
        int entered;
        const char* line;
        int steps;
        float arrowHeight;
        const char* look;
    } cases[] = {
        {13, "Level 13 - 13", 14, 13 * 96 + 23, "volcanoLook"},
        {14, "Level 13 - 0", 7, 0, "volcanoP2Look"},
        {16, "Level 13 - 2", 7, 2 * 96, "volcanoP2Look"},
        {20, "Level 13 - 6", 7, 6 * 96 + 23, "volcanoFinalBossLook"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entered);
        CurrentGameData run = RunInRoom(FIRECAMP, Biomes::VOLCANO);
        // One room earlier, so that the door tapped below leads into the room under test.
        run.roomCounter = each.entered - 1;
        Enter(run);
        // Tapped directly and not through TakeDoor, which would wait until the ladder is gone. It
        // has to be read while the change of room is under way.
        game->Tap(Door().Owner());
        const Object& look = Rooms().roomContainer->Find(each.look);
        ASSERT_TRUE(game->WaitUntil([this] { return Game().IsFightOn(); }));

        const LevelTransitionScreenController& ladder = *Game().levelTransitionScreen;
        EXPECT_TRUE(game->Shows(each.line));
        // The container holds one child more than there are steps.
        EXPECT_EQ(Count(ladder.stepContainerTransform->Children()), each.steps + 1);
        EXPECT_FLOAT_EQ(ladder.playerPositionArrow->position.y, each.arrowHeight);
        EXPECT_TRUE(look.IsActive());
        WaitForRoom();
        EXPECT_EQ(ladder.globalCanvasGroup->alpha, 0);
    }
}

} // namespace
} // namespace qv
