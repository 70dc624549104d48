/*
 * Works the debug controls as a user would, by tapping buttons and typing a hero level, and then
 * reads the save, the hero and the log. FastForward fills in the form and starts the test game but
 * does not wait for a room, because an invalid level starts none. Callers that expect a run wait
 * for it themselves.
 */
#include "engine/input/Input.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"
#include "support/GameTest.h"

namespace qv {
namespace {

class DebugTest : public GameTest {
protected:
    // Set in the constructor, so the option is already on when a test boots the game.
    DebugTest() { options.debug = true; }

    // The dungeon is counted from 1, as on the buttons: 4 leads to index 3.
    void FastForward(const std::string& heroLevel, int dungeon)
    {
        Boot();
        game->Tap("debugButton");
        // The backspace goes in ahead of the level, as part of the same typed text.
        Input::Current().Type("\b" + heroLevel);
        game->Tap("levelDropdown");
        game->Tap("dungeon" + std::to_string(dungeon));
        game->Tap("startTestGameButton");
    }
};

TEST_F(DebugTest, TheControlsExistOnlyWithTheOption)
{
    // The order matters: the last pass leaves a fight running with the controls on, which the tap
    // after the loop needs.
    for (const bool debug : {false, true}) {
        options.debug = debug;
        Boot();
        EXPECT_EQ(game->CanTap("debugButton"), debug);
        Enter(RunInFight({0, 1}));
        EXPECT_EQ(game->CanTap("killAllButton"), debug);
        EXPECT_EQ(game->CanTap("switchRoomModeButton"), debug);
        EXPECT_EQ(game->Shows("FPS"), debug);
    }
    game->Tap("killAllButton");
    EXPECT_TRUE(Game().GetActiveEnemies().empty());
}

TEST_F(DebugTest, TheLevelSetsSkillsAndScrollsAndTheSkippedDungeonsPayOut)
{
    // Learned beforehand to show that a level replaces the skills instead of adding to them.
    EditSave([](Save& save) { save.skillsData.supremeSkill = 1; });
    FastForward("5", 4);
    WaitForRoom();
    EXPECT_EQ(Saved().skillsData.damage1, 1);
    EXPECT_EQ(Saved().skillsData.dodge1, 0);
    EXPECT_EQ(Saved().skillsData.supremeSkill, 0);
    EXPECT_EQ(Saved().statsData.unlockedPowers.size(), 10u);
    EXPECT_EQ(Game().dungeonManager->currentDungeonIndex, 3);
    EXPECT_EQ(Saved().currentGameData.roomType, RoomTypes::STARTING);
    EXPECT_EQ(std::ranges::count(Hero().equipedPowers, nullptr), 2);
    EXPECT_FALSE(Hero().enemiesKilledCatalogIndex.empty());
    // Indexes 0 to 2 are skipped on the way to index 3, so the log goes up to dungeon 2 and no
    // further.
    EXPECT_TRUE(Logged("================ DUNGEON 2"));
    EXPECT_FALSE(Logged("================ DUNGEON 3"));
}

TEST_F(DebugTest, TheLongestJumpLeavesARunThatCanBeContinued)
{
    // The option itself is the loop variable, so each pass plays with a different seed.
    for (options.seed = 1; options.seed <= 3; ++options.seed) {
        FastForward("999", 13);
        WaitForRoom();
        // Kept by value, to compare with the hero of the continued run.
        const float maxHealth = Hero().maxHealth;
        QuitAndContinue();
        EXPECT_EQ(Game().dungeonManager->currentDungeonIndex, 12);
        EXPECT_EQ(Hero().maxHealth, maxHealth);
        EXPECT_EQ(Saved().skillsData.supremeSkill, 1);
    }
}

TEST_F(DebugTest, ALevelThatIsNoNumberChangesNothingAndZeroKeepsTheSkills)
{
    EditSave([](Save& save) { save.skillsData.supremeSkill = 1; });
    // Digits followed by a letter are refused as a whole: no run starts, and the 1 is not used.
    FastForward("1x", 2);
    EXPECT_TRUE(Logged("The hero level"));
    EXPECT_FALSE(Saved().currentGameData.exist);

    // Zero is a valid level and does start a run, but leaves the learned skills alone.
    FastForward("0", 1);
    WaitForRoom();
    EXPECT_EQ(Saved().skillsData.supremeSkill, 1);
    EXPECT_EQ(Game().dungeonManager->currentDungeonIndex, 0);

    Game().ReturnToTileScreen();
    game->Step();
    EXPECT_TRUE(game->CanTap("newGameButton"));
}

TEST_F(DebugTest, TheLayoutReportCoversEveryBiomeAndTheTrailerEndsAtTheTitle)
{
    Boot();
    game->Tap("debugButton");
    game->Tap("logLayoutsButton");
    EXPECT_THAT(log.back(), ::testing::StartsWith("-------- GREENLANDS_INTERIOR\n=== STATS\n"));
    // The volcano's heading must follow the end of another biome's section in the same log entry.
    EXPECT_THAT(log.back(), ::testing::HasSubstr("===\n\n-------- VOLCANO\n"));

    game->Tap("trailerButton");
    game->Wait(1s);
    EXPECT_FALSE(game->CanTap("debugButton"));
    // The trailer plays by itself, so the wait needs a far longer limit than a change of room.
    EXPECT_TRUE(game->WaitUntil([this] { return Game().TitleScreen->IsActive(); }, 300s));
}

} // namespace
} // namespace qv
