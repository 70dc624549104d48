/*
 * Gets the player through popups and the menus around a run. AnswerPopups() and UseMenus() each
 * try their cases in a fixed order and stop at the first that uses up the decision, so a path
 * through several screens takes several calls. HasSkillToBuy() steers that path: it sends the
 * title screen to the skill tree, keeps the tree open while there is something to buy, and makes
 * the game over screen quit instead of retry.
 */
#include "autoplay/Appraisal.h"
#include "autoplay/AutoPlayer.h"
#include "engine/ui/Button.h"
#include "game/abilities/skills/SkillController.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/services/AuthenticationSystem.h"
#include "game/services/RewardedAdsManager.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/popups/RevivePopupController.h"
#include "game/ui/popups/StarterPackPopupController.h"
#include "game/ui/popups/TutoDialogController.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "game/ui/screens/SkinScreenController.h"

namespace qv {
namespace {

/// A longer drag would be a flick, and the chart would glide on.
constexpr float LONGEST_SCROLL = 240;

} // namespace

bool AutoPlayer::AnswerPopups()
{
    const GameManager& manager = Game();
    // The chain stops at the first tap that works, and a popup that is not shown simply fails its
    // tap. Offers are the exception, as they hold the decision for as long as they are shown.
    return Tap(manager.tutoDialogController, "tutorialNextButton") ||
           Tap(manager.powerUnlockPopup, "closeUnlockButton") || Tap(manager.pauseScreen, "resumeButton") ||
           (manager.settingPanel->IsOpen() && Tap(manager.settingPanel, "closeSettingButton")) ||
           AnswerOffer(manager.revivePopupController, "yesButton", "noButton") ||
           AnswerOffer(manager.starterPackPopupController, "yesButton", "noButton") ||
           Tap(manager.rateUsPopup, "noButton") || Tap(manager.eraseCurrentGameConfirm, "noButton") ||
           AnswerOffer(manager.rewardedAdsManager->consentForm, "yesButton", "noButton") ||
           Tap(manager.authenticationSystem->DSANotificationDialog, "closeNoticeButton") ||
           Tap(manager.skipCinematicButton);
}

bool AutoPlayer::AnswerOffer(ObjectRef popup, std::string_view yes, std::string_view no)
{
    // An offer on show uses up the decision even while its button cannot be reached, for instance
    // as it moves in, so nothing behind it is tried.
    return popup->IsActiveInHierarchy() && (Tap(popup, options.acceptsOffers ? yes : no) || Idle());
}

bool AutoPlayer::CloseWhatIsOpen()
{
    // The search ends with the first panel that is closed, so a stack of them takes one decision
    // each.
    return std::ranges::any_of(FindAll<SlidingPanel>(), [this](const SlidingPanel* panel) {
        // The combat and chill containers are sliding panels too. Without this exception they
        // would count as something to close, and Fight() asks for that before every slide.
        const bool isBottomPanel =
            panel == Game().combatModeContainer.Get() || panel == Game().chillModeContainer.Get();
        return panel->IsOpen() && !isBottomPanel && (Tap(*panel, "closeButton") || Tap(*panel, "CloseButton"));
    });
}

bool AutoPlayer::UseMenus()
{
    const GameManager& manager = Game();
    if (manager.gameOverScreen->IsActiveInHierarchy())
        return LeaveGameOverScreen();
    if (manager.skinScreen->IsActiveInHierarchy()) {
        // The mode is changed in one decision and the start button pressed in a later one, when
        // the difficulty is read again and matches.
        if (manager.difficultyMode == options.difficulty)
            return Tap(manager.skinScreen, "startButton");
        return Tap(manager.IsEasy() ? manager.skinScreen->normalModeCG : manager.skinScreen->easyModeCG);
    }
    // With nothing left to buy, the tree falls through to the close button at the end.
    if (manager.SkillTreeScreen->IsActiveInHierarchy() && HasSkillToBuy())
        return SpendSkillPoint();
    if (manager.TitleScreen->IsActiveInHierarchy() && UseTitleScreen())
        return true;
    // Any other menu is left the way it was entered.
    Object& menus = *manager.SkillTreeScreen->Parent();
    // The search starts from the parent of the skill tree screen, so it covers the menus beside it
    // as well.
    return Tap(menus, "closeButton") || Tap(menus, "noButton") || Tap(menus, "backButton");
}

bool AutoPlayer::UseTitleScreen()
{
    const GameManager& manager = Game();
    if (HasSkillToBuy())
        return Tap(manager.TitleScreen, "skillsButton");
    // A button that is shown but disabled does not count, and a new game is started instead.
    const bool canContinue = manager.continueButton->IsActiveInHierarchy() && manager.continueButton->IsInteractable();
    return Tap(manager.TitleScreen, canContinue ? "continueButton" : "newGameButton");
}

bool AutoPlayer::LeaveGameOverScreen()
{
    const GameOverScreenController& screen = *Game().gameOverScreen;
    // A retry is taken only when there is no skill to buy and the last run had the wanted
    // difficulty; otherwise it quits, so that the menus can see to both. The double XP question is
    // answered first.
    const bool mayRetry = !HasSkillToBuy() && Game().difficultyMode == options.difficulty;
    return Tap(options.acceptsOffers ? screen.yesDoubleXPButton : screen.noDoubleXPButton) ||
           Tap(mayRetry ? screen.retryButton : screen.quitButton) || Idle();
}

bool AutoPlayer::HasSkillToBuy() const
{
    const Save& save = Game().Saved();
    bool lacksOne = false;
    // The result is gathered over all fields, so one skill at level 0 is enough however many
    // others are owned.
    SkillsData::ForEachField(save.skillsData, [&lacksOne](const char*, int level) { lacksOne |= level <= 0; });
    return lacksOne && save.statsData.skillPoints > 0;
}

bool AutoPlayer::SpendSkillPoint()
{
    const SkillTreeController& tree = *Game().skillTreeController;
    // The popup is dealt with before any skill is chosen, as it belongs to the one tapped earlier.
    // If that one cannot be acquired, the popup is closed.
    if (tree.skillPopup->IsOpen())
        return (tree.acquireButton->IsInteractable() ? Tap(tree.acquireButton) : Tap(tree, "closeButton")) || Idle();

    auto skills = FindAll<SkillController>();
    std::erase_if(skills, [](const SkillController* skill) { return skill->acquired || !skill->canAcqiure; });
    if (skills.empty())
        return Idle();
    const SkillController& wanted = *std::ranges::max(
        skills, {}, [](const SkillController* skill) { return Appraisal::OfSkill(skill->skillLevelKey); });
    if (Tap(wanted))
        return true;

    // The chosen skill could not be tapped, so the chart is dragged to bring it towards the
    // middle. A skill 100 above the middle gives a drag of 100 downwards, and one 600 away is cut
    // to 240. The next decision tries the tap again and drags further if needed.
    const Vec2 middle = CanvasSize() / 2.0f;
    game.Drag(middle,
              middle + Vec2(0, std::clamp(middle.y - wanted.WorldPosition().y, -LONGEST_SCROLL, LONGEST_SCROLL)));
    return true;
}

} // namespace qv
