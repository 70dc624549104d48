/*
 * Lets the automatic player loose on the real game and judges it by the records it leaves behind:
 * wins, deaths, skills and the stored run. The first two tests play from the title, as a veteran
 * and as a beginner. The third opens one dialog per fresh start and expects the player to answer
 * it without losing the stored run.
 */
#include "autoplay/AutoPlayer.h"

#include "autoplay/Veteran.h"
#include "game/dungeon/RoomTypes.h"
#include "game/services/AuthenticationSystem.h"
#include "game/services/RewardedAdsManager.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using AutoPlayerTest = GameTest;

TEST_F(AutoPlayerTest, WinsARunFromTheTitleWithEverySkill)
{
    Boot();
    MakeVeteran(Saved());
    const StatsData& stats = Saved().statsData;
    // Counted after the records are prepared, so that only a new death ends the wait. A lost run
    // then fails at the check of the wins instead of playing on until the limit.
    const int deaths = stats.nbDeath;

    // Brisk and on easy, so that the win does not hang on the luck of one seed.
    AutoPlayer player(*game, {.pace = 600ms, .difficulty = Constants::DIFFICULTY_EASY});
    ASSERT_TRUE(player.PlayUntil([&] { return stats.nbWin > 0 || stats.nbDeath > deaths; }, 2h));

    EXPECT_EQ(stats.nbWin, 1);
    EXPECT_TRUE(Saved().achievementsData.beatBlackDragonEasy);
    EXPECT_FALSE(Saved().currentGameData.exist);
    // AutoPlayer logs these words when it gives up on something it wants to walk up to.
    EXPECT_FALSE(Logged("cannot reach"));
}

TEST_F(AutoPlayerTest, AFirstRunEarnsASkillAndLeadsToTheNextRun)
{
    Boot();
    AutoPlayer player(*game, {.acceptsOffers = false});
    ASSERT_TRUE(player.PlayUntil([this] { return Saved().statsData.nbDeath > 0; }, 1h));
    // A new run exists only once the player has got through the screens after the death, so by
    // then the skill points should be spent.
    ASSERT_TRUE(player.PlayUntil([this] { return Saved().currentGameData.exist; }, 5min));

    EXPECT_GT(Saved().statsData.heroLevel, 1);
    EXPECT_EQ(Saved().statsData.skillPoints, 0);
    EXPECT_NE(Saved().skillsData, SkillsData{});
}

TEST_F(AutoPlayerTest, AnswersEveryDialogTheGameCanOpen)
{
    // With a run to continue, so that a new one asks first.
    EditSave([](Save& save) { save.currentGameData = RunInRoom(RoomTypes::FIRECAMP); });
    const auto tapEach = [this](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            game->Tap(name);
            game->Wait(500ms);
        }
    };
    // Each entry opens its dialog, by taps or by a direct call, and returns the object to watch.
    const std::function<Object&(GameManager&)> opens[] = {
        [&](GameManager& manager) -> Object& {
            tapEach({"settingsButton", "privacyButton"});
            return *manager.rewardedAdsManager->consentForm;
        },
        [](GameManager& manager) -> Object& {
            manager.authenticationSystem->ShowNotice("Read me.");
            return *manager.authenticationSystem->DSANotificationDialog;
        },
        [](GameManager& manager) -> Object& {
            manager.rateUsPopup->SetActive(true);
            return *manager.rateUsPopup;
        },
        [&](GameManager& manager) -> Object& {
            tapEach({"statisticsButton", "resetButton"});
            return manager.StatsScreen->Find("resetConfirmPopup");
        },
        [&](GameManager& manager) -> Object& {
            tapEach({"newGameButton"});
            return *manager.eraseCurrentGameConfirm;
        },
    };
    for (const auto& open : opens) {
        // Every dialog gets a fresh start on the same data folder, so the run stored above must
        // survive each answer to be there for the next.
        Boot();
        const Handle<Object> dialog = open(Game());
        // Without this check a dialog that never opened would count as answered at once, as the
        // condition below would already hold.
        ASSERT_TRUE(dialog->IsActiveInHierarchy()) << dialog->name;
        AutoPlayer player(*game, {});
        // Answered by one of its own buttons, not merely left behind with its screen.
        EXPECT_TRUE(player.PlayUntil([&dialog] { return !dialog->IsActive(); }, 1min)) << dialog->name;
        EXPECT_TRUE(Saved().currentGameData.exist) << dialog->name;
    }
}

} // namespace
} // namespace qv
