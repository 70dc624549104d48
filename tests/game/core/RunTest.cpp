/*
 * Follows whole runs from the title through play, death, victory or leaving to the results, and
 * checks what ends up in the save. Most tests prepare a CurrentGameData, enter it, act through
 * buttons or the hero, let game time pass, and then read Saved(). Leave goes through the pause
 * screen to give up or return to the title, and WaitFor bridges the timed reveal of the results.
 * Closing and booting again shows what really reached the save.
 */
#include "game/abilities/PassiveItems.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/AudioManager.h"
#include "game/core/XPSystem.h"
#include "game/core/save/SaveManager.h"
#include "game/core/save/SavedRun.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "support/GameTest.h"

namespace qv {
namespace {

// An index into Enemies::catalog, the form in which a run records its kills.
constexpr int SLIME = 0;

class RunTest : public GameTest {
protected:
    /// A run that has earned enough for at least two levels.
    static CurrentGameData RunWithKills()
    {
        CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP);
        run.enemiesKilledCatalogIndex.assign(100, SLIME);
        return run;
    }
    static int Earned() { return 100 * Enemies::catalog[SLIME]->xpReward; }

    /// By way of the pause screen, which is the only one during a fight or a walk.
    void Leave(std::string_view button)
    {
        game->Tap("pauseButton");
        game->Tap("pauseSettingButton");
        game->Wait(220ms);
        game->Tap(button);
    }

    void WaitFor(std::string_view button)
    {
        // Polls for at most 100 x 300 ms = 30 s and does not fail by itself if the button stays
        // away; the tap or check that follows has to notice.
        for (int tries = 0; tries < 100 && !game->CanTap(button); ++tries)
            game->Wait(300ms);
        game->Wait(200ms);
    }
};

TEST_F(RunTest, TheTitleOffersToContinueOnlyASavedRunAndAsksBeforeReplacingIt)
{
    Boot();
    game->Tap("continueButton");
    game->Wait(1s);
    EXPECT_TRUE(Game().TitleScreen->IsActive());
    EXPECT_FALSE(Game().skillPointsAvailableIndicator->IsActive());

    EditSave([](Save& save) { save.currentGameData = RunInRoom(RoomTypes::SHOP); });
    Boot();
    game->Tap("newGameButton");
    // With a saved run in place, the start button is out of reach until the question is answered,
    // and "no" leaves that run to be continued.
    EXPECT_FALSE(game->CanTap("startButton"));
    game->Tap("noButton");
    game->Tap("continueButton");
    WaitForRoom();
    EXPECT_EQ(Game().roomsManager->currentRoom.type, RoomTypes::SHOP);
}

TEST_F(RunTest, TheChosenSkinDifficultyAndGiftGoIntoTheRun)
{
    EditSave([](Save& save) { save.statsData.nbDeath = 1; });
    Boot();
    game->Tap("newGameButton");
    game->Tap("previousSkinButton");
    EXPECT_TRUE(game->Shows("15 / 15"));
    game->Tap("easyModeCG");
    game->Tap("startButton");
    game->Tap("yesButton");
    game->Wait(3600ms);
    WaitForRoom();

    const CurrentGameData& run = Saved().currentGameData;
    EXPECT_EQ(run.skinIDSelected, "magician2_skin");
    EXPECT_EQ(run.difficultyMode, Constants::DIFFICULTY_EASY);
    EXPECT_EQ(run.passiveItemsCatalogIndexes.size(), 1u);
    // The gift is also recorded as found in the lasting statistics, not just carried in the run.
    EXPECT_EQ(Saved().statsData.passiveItemsFoundCatalogIndex, run.passiveItemsCatalogIndexes);
}

TEST_F(RunTest, EveryItemLeavesARunThatCanBeContinued)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    for (const PassiveItem& item : PassiveItems::catalog) {
        // Reloading the hero here and restoring the save below lets each item start from the same
        // run, so a flaw can be traced to the item named in the message.
        Hero().Load();
        Hero().TakePassiveItem(item);
        const CurrentGameData before = Saved().currentGameData;
        Game().saveManager->SaveGameState(Game(), Game().roomsManager->currentRoom);
        EXPECT_EQ(FindFlawInSavedRun(Saved().currentGameData), std::nullopt) << item.name;
        Saved().currentGameData = before;
    }
}

TEST_F(RunTest, GivingUpWhileDyingEndsTheRunOnce)
{
    CurrentGameData run = RunInFight({SLIME});
    run.enemiesKilledCatalogIndex = {SLIME};
    // With the revive already used, the death goes ahead without that way out.
    run.reviveWithAdUsed = true;
    Enter(run);
    Hero().TakeDamage(1000);
    Leave("giveUpButton");
    game->Wait(20s);
    EXPECT_EQ(Saved().statsData.nbDeath, 1);
    // One kill is worth exactly one reward. Ending the run twice, once by death and once by giving
    // up, would show in the count of deaths or in the XP.
    EXPECT_EQ(Saved().statsData.heroXP, Enemies::catalog[SLIME]->xpReward);
}

TEST_F(RunTest, NothingOfARunActsAfterItIsLeft)
{
    struct Case {
        const char* underWay;
        CurrentGameData run;
        std::function<void()> begin;
    };
    const auto takeDoor = [this] { game->Tap(FindFirst<DoorController>()->Owner()); };
    const auto walkIn = [&] {
        takeDoor();
        game->WaitUntil([this] { return Game().roomsManager->roomCounter == 4 && Hero().Owner().position.y < -10; });
        // Stops in the middle of the walk: the new room is already counted, but the hero is still
        // on the way in.
        game->Wait(400ms);
    };
    const std::vector<Case> cases{
        {"a walk to the door", RunInRoom(RoomTypes::FIRECAMP), takeDoor},
        {"a walk into a room", RunInRoom(RoomTypes::FIRECAMP), walkIn},
        {"the end of a fight", RunInFight({SLIME}), [this] { Game().KillAllEnemies(); }},
        {"a death", RunInFight({SLIME}), [this] { Hero().TakeDamage(1000); }},
    };
    for (const Case& each : cases) {
        for (const std::string_view button : {"giveUpButton", "backToTitleButton"}) {
            SCOPED_TRACE(std::string(each.underWay) + ", " + std::string(button));
            Enter(each.run);
            each.begin();
            Leave(button);
            // Copied right after leaving, so that anything a leftover walk, fight or death still
            // changes in the next 12 s shows as a difference.
            const CurrentGameData saved = Saved().currentGameData;
            game->Wait(12s);

            EXPECT_EQ(Saved().currentGameData, saved);
            EXPECT_EQ(saved.exist, button == "backToTitleButton");
            EXPECT_TRUE(Game().gamePaused);
            // A kept run can be continued from the title. A run given up ends at the retry button,
            // or at the question about doubling if there was experience to double.
            EXPECT_TRUE(game->CanTap(saved.exist ? "continueButton" : "retryButton") ||
                        game->CanTap("noDoubleXPButton"));
        }
    }
}

TEST_F(RunTest, ExperienceAndSkillPointsSurviveClosingDuringTheReveal)
{
    for (const bool doubled : {false, true}) {
        // Without a reset, the second pass would add its doubled experience to that of the first.
        EditSave([](Save& save) { save.Reset(); });
        Enter(RunWithKills());
        Leave("giveUpButton");
        if (doubled) {
            WaitFor("yesDoubleXPButton");
            game->Tap("yesDoubleXPButton");
        }
        // Boots while the reveal is still under way, so the totals must have been saved before the
        // counting was shown.
        Boot();
        const StatsData& stats = Saved().statsData;
        EXPECT_EQ(stats.heroXP, Earned() * (doubled ? 2 : 1));
        EXPECT_EQ(stats.heroLevel, XPSystem::GetLevelByXP(stats.heroXP));
        // Level 1 is free and each level above it brings one point, so level 4 would give 3.
        EXPECT_EQ(stats.skillPoints, stats.heroLevel - 1);
        EXPECT_TRUE(Game().skillPointsAvailableIndicator->IsActive());
    }
}

TEST_F(RunTest, TheRevealCountsUpFromTheOldLevelAndEndsInARetry)
{
    Enter(RunWithKills());
    Leave("giveUpButton");
    WaitFor("noDoubleXPButton");
    EXPECT_TRUE(game->Shows("x 100"));
    EXPECT_TRUE(game->Shows("Total : +" + std::to_string(Earned()) + " XP"));
    game->Tap("noDoubleXPButton");
    // The display starts at the level held before the run, although the experience is already
    // earned.
    EXPECT_TRUE(game->Shows("LEVEL 1"));

    WaitFor("retryButton");
    EXPECT_TRUE(game->Shows("LEVEL " + std::to_string(XPSystem::GetLevelByXP(Earned()))));
    EXPECT_TRUE(game->Shows("New skill point"));
    EXPECT_EQ(Saved().statsData.maxRoomReached, 103);
    game->Tap("retryButton");
    game->Tap("noButton");
    WaitForRoom();
    EXPECT_TRUE(Saved().currentGameData.exist);
    EXPECT_TRUE(Hero().enemiesKilledCatalogIndex.empty());
}

TEST_F(RunTest, AWinKeepsTheBestTimeAndEarnsTheAchievementsThatItBeats)
{
    EditSave([](Save& save) { save.statsData.bestTimeForWin = 4000; });
    CurrentGameData run = RunInRoom(RoomTypes::BOSS, 12);
    run.time = 3000;
    // Marks the boss as beaten, so entering the room leads to the victory without a fight.
    run.fightDone = true;
    Enter(run);
    game->Wait(1s);
    EXPECT_EQ(Saved().statsData.nbWin, 1);
    // The run's 3000 s plus the one second waited give about 3001, which is less than the old best
    // of 4000 and replaces it.
    EXPECT_NEAR(Saved().statsData.bestTimeForWin, 3001, 0.5);
    EXPECT_TRUE(Saved().achievementsData.speedrunLower);
    EXPECT_FALSE(Saved().achievementsData.speedrunLowest);
}

TEST_F(RunTest, TheTutorialHoldsTheFirstFightUntilItsLastPage)
{
    CurrentGameData run = RunInFight({SLIME}, 0);
    run.roomCounter = 1;
    Enter(run);
    game->Wait(20s);
    // Going back on the first page must do no harm: five taps on "next" are still needed
    // afterwards.
    game->Tap("tutorialBackButton");
    for (int page = 0; page < 5; ++page) {
        EXPECT_TRUE(Game().gamePaused);
        game->Tap("tutorialNextButton");
    }
    // Twenty seconds have passed without a scratch, while the same wait after the last page costs
    // health, so it was the tutorial that held the slime back.
    EXPECT_EQ(Hero().health, 100);
    game->Wait(20s);
    EXPECT_LT(Hero().health, 100);
}

TEST_F(RunTest, AnAftermathThatFailsGivesInputBack)
{
    Enter(RunInFight({SLIME}));
    Game().KillAllEnemies();
    // Taking the sound away makes the aftermath fail partway, at a time when input would otherwise
    // stay locked.
    Game().audioManager->loot = nullptr;
    game->Wait(2s);
    EXPECT_TRUE(Game().userInputEnable);
    // Declares the one failure provoked above as wanted.
    expectedFailures = 1;
}

} // namespace

} // namespace qv
