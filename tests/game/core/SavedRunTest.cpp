/*
 * Checks FindFlawInSavedRun from two sides. The first test takes one sound run, applies one damage
 * at a time to a fresh copy and expects a flaw each time. The second writes a flawed run into the
 * save, boots the game and follows what becomes of it: the file is set aside, the rest of the save
 * is kept, and a new run can start.
 */
#include "game/core/save/SavedRun.h"

#include "game/dungeon/RoomTypes.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using SavedRunTest = GameTest;
using Damage = void (*)(CurrentGameData&);

// Pairs the text of a change, printed when its check fails, with a function that applies it. The
// lambda captures nothing, so it converts to the plain pointer Damage. A comma outside parentheses
// would split the macro's argument.
#define DAMAGE(change) std::pair<const char*, Damage>(#change, [](CurrentGameData& run) { change; })

TEST_F(SavedRunTest, WhateverWouldCrashHangOrStrandTheHeroIsAFlaw)
{
    Boot();
    // Has to be free of flaws itself, or the checks below would pass whatever the damage did.
    const CurrentGameData sound = RunInRoom(RoomTypes::MYSTERY);
    ASSERT_EQ(FindFlawInSavedRun(sound), std::nullopt);
    // A default-constructed run has no flaw either.
    EXPECT_EQ(FindFlawInSavedRun(CurrentGameData()), std::nullopt);

    const std::array damages{
        DAMAGE(run.dungeonIndex = -1),
        DAMAGE(run.dungeonIndex = 13),
        DAMAGE(run.dungeonIndex = 12),
        DAMAGE(run.dungeonRooms.reset()),
        DAMAGE(run.dungeonRooms->clear()),
        DAMAGE(run.dungeonRooms->at(5).clear()),
        DAMAGE(run.dungeonRooms->at(5) = {18}),
        DAMAGE(run.dungeonRooms->back() = {RoomTypes::SHOP}),
        DAMAGE(run.roomCounter = -1),
        DAMAGE(run.roomCounter = 14),
        DAMAGE(run.roomCounter = 13),
        DAMAGE(run.roomType = RoomTypes::EXIT),
        DAMAGE(run.combatLayout->enemies[0].catalogIndex = 40),
        DAMAGE(run.combatLayout->enemies[0].posX = 500),
        DAMAGE(run.combatLayout->enemies.resize(5000)),
        DAMAGE(run.powersCatalogIndexes.pop_back()),
        DAMAGE(run.powersCatalogIndexes[0] = -1),
        DAMAGE(run.powersCatalogIndexes[1] = 0),
        DAMAGE(run.powersCatalogIndexes[1] = 900),
        DAMAGE(run.powerSlotLevels.clear()),
        DAMAGE(run.powerSlotLevels[2] = 6),
        DAMAGE(run.passiveItemsCatalogIndexes = {-1}),
        DAMAGE(run.enemiesKilledCatalogIndex = {40}),
        DAMAGE(run.powersSeenCatalogIndex = {900}),
        DAMAGE(run.passiveItemsSeenCatalogIndex = {900}),
        DAMAGE(run.rndPowerIndex2 = 900),
        DAMAGE(run.rndPassiveItemIndex3 = 900),
        DAMAGE(run.rndTreasureSeed1 = 1900),
        DAMAGE(run.rndTreasureSeed2 = 2900),
        DAMAGE(run.rndMysteryRoomChoice = RoomTypes::MYSTERY),
        DAMAGE(run.marketPrice = INT_MAX),
        DAMAGE(run.health = 0),
        DAMAGE(run.maxHealth = NAN),
        DAMAGE(run.maxArmor = INT_MAX),
        DAMAGE(run.gold = INT_MAX),
        DAMAGE(run.time = 1e30f),
        DAMAGE(run.difficultyMode = 2),
    };
    for (const auto& [name, damage] : damages) {
        // A new copy for each damage, so that no flaw carries over to the next check.
        CurrentGameData run = sound;
        damage(run);
        EXPECT_NE(FindFlawInSavedRun(run), std::nullopt) << name;
    }
}

TEST_F(SavedRunTest, AFlawedRunIsKeptAsideAndNotOffered)
{
    EditSave([](Save& save) {
        save.currentGameData = RunInRoom(RoomTypes::SHOP);
        save.currentGameData.dungeonIndex = 40;
        save.statsData.nbWin = 3;
    });
    // Read before Boot, which replaces the run; the copy set aside must match these contents
    // exactly.
    const std::string stored = ReadFile("current-game.json");
    Boot();

    EXPECT_TRUE(Logged("there is no such dungeon"));
    EXPECT_FALSE(Saved().currentGameData.exist);
    EXPECT_EQ(ReadFile("current-game.json.damaged-1"), stored);
    EXPECT_EQ(Saved().statsData.nbWin, 3);
    StartNewRun();
    EXPECT_EQ(FindFlawInSavedRun(Saved().currentGameData), std::nullopt);
}

} // namespace
} // namespace qv
