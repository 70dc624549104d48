/*
 * Shows the title screen, the menu screens behind it and the request for a rating. Every menu
 * screen opens through ShowMenuScreen, which hides the others and keeps the game paused; screens
 * that need filling are initialised after that. ClearAllUIElements is the wider reset, used when a
 * run is left and before the title slides in. The title can be reached by the animated way at
 * start or directly from a run, and both ways share ShowTitleScenery and ShowTitleMenu.
 */
#include "engine/Engine.h"
#include "engine/async/Wait.h"
#include "engine/draw/Image.h"
#include "engine/ports/Shell.h"
#include "engine/ui/Button.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/combat/board/GridController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/ui/LevelTransitionScreenController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/popups/RevivePopupController.h"
#include "game/ui/popups/StarterPackPopupController.h"
#include "game/ui/popups/TutoDialogController.h"
#include "game/ui/screens/AchievementsScreenController.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "game/ui/screens/ItemShowcaseScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/SkinScreenController.h"

namespace qv {
namespace {

constexpr float TITLE_SLIDE_SECONDS = 0.2f;
/// Puts the volcano between the logo and the buttons.
constexpr Vec2 TITLE_SCENERY_POSITION{0, -4.7f};

// Ten minutes, measured in time played and not in time since installation.
constexpr int PLAY_SECONDS_BEFORE_RATE_US = 600;
// Two hours, also of time played.
constexpr float PLAY_SECONDS_BETWEEN_RATE_US = 7200;

void Hide(std::initializer_list<ObjectRef> objects)
{
    for (const ObjectRef& object : objects)
        object->SetActive(false);
}

} // namespace

// The black screen covers the set-up; the title and the buttons then slide in from opposite edges
// once it has been told to fade.
Task GameManager::OpenTitleScreen()
{
    ClearAllUIElements();
    SetBlackScreenText(Locale::GetString("loading"));
    gamePaused = true;
    co_await Delay(100ms);

    ShowTitleScenery();
    ShowTitleMenu();
    // The resting heights are read before both objects are moved away, since the slides must bring
    // them back to exactly these places.
    const float titleHeight = title->position.y;
    const float buttonsHeight = titleButtons->position.y;
    co_await Delay(100ms);

    // Half a canvas up and half a canvas down: on a canvas 1000 high, the title waits at 500 and
    // the buttons at -500.
    title->position.y = CanvasSize().y * 0.5f;
    titleButtons->position.y = CanvasSize().y * -0.5f;
    FadeBlackScreen(0);
    co_await Delay(300ms);

    blackTransitionScreenClock->SetActive(true);
    Tween::MoveY(title, titleHeight, TITLE_SLIDE_SECONDS);
    Tween::MoveY(titleButtons, buttonsHeight, TITLE_SLIDE_SECONDS);
    // The delay equals the length of the slide, so the explosion and the music start as the title
    // settles.
    audioManager->titleExplosion->PlayDelayed(TITLE_SLIDE_SECONDS);
    audioManager->titleMusic->PlayDelayed(TITLE_SLIDE_SECONDS);
    SetBlackScreenText("");
}

// LeaveRun has to come before the title is shown, because it hides every screen, TitleScreen
// included.
void GameManager::ReturnToTileScreen()
{
    LeaveRun();
    roomsManager->ClearSpawnedItems();
    speedrunRunRunning = false;
    ShowTitleScenery();
    ShowTitleMenu();
    OfferRateUs();
    // Title music that is already playing goes on without a restart; otherwise everything else is
    // silenced first.
    if (!audioManager->titleMusic->IsPlaying()) {
        audioManager->ClearAllMusics();
        audioManager->titleMusic->Play();
    }
}

void GameManager::ShowTitleScenery()
{
    DungeonManager& dungeon = *dungeonManager;
    Hide({roomsManager->roomContainer, dungeon.worldMapContainer, dungeon.flyingCarpet});
    dungeon.wolrdContainer->SetActive(true);
    // A tween left over from the run would go on moving these objects after the scenery has been
    // placed.
    for (const Handle<Object>& moving : {dungeon.world, dungeon.flyingCarpet, dungeon.hero})
        Tween::Cancel(moving);
    dungeon.world->position = TITLE_SCENERY_POSITION;
    dungeon.ShowCurrentWorldLocation(Biomes::VOLCANO);
}

void GameManager::ShowTitleMenu()
{
    skillPointsAvailableIndicator->SetActive(Saved().statsData.skillPoints > 0);
    continueButton->SetInteractable(Saved().currentGameData.exist);
    ShowMenuScreen(TitleScreen);
}

// Asks only players who have died at least once, have played long enough and have not yet followed
// the popup to the store, and only where a store link is configured.
void GameManager::OfferRateUs()
{
    Save& save = Saved();
    const int played = save.timeData.timePlayed;
    const float lastShown = save.miscData.rateUsLastTimeShown;
    if (!HasStoreLink() || save.miscData.hasClickedOnRateUs || save.statsData.nbDeath <= 0 ||
        played < PLAY_SECONDS_BEFORE_RATE_US)
        return;
    // Zero means that the popup was never shown. If it was last shown at 1000 seconds, a player at
    // 8200 is still within the gap, and one at 8201 is asked again.
    if (lastShown != 0 && played - lastShown <= PLAY_SECONDS_BETWEEN_RATE_US)
        return;
    // At least 600 at this point, so the stored value cannot be mistaken for the zero of never
    // shown. It is saved before the popup opens, so closing the popup also counts as having been
    // asked.
    save.miscData.rateUsLastTimeShown = static_cast<float>(played);
    save.SaveMisc();
    OpenRateUsPopUp();
}

void GameManager::DesactiveAllScreens()
{
    Hide({TitleScreen, StatsScreen, CreditScreen, SkillTreeScreen, gameOverScreen, collectionScreen, settingsScreen,
          skinScreen, itemShowcaseScreen, achievementsScreen});
}

// Brings the interface to a known blank state, whatever was open. Callers show their own screen
// afterwards, and set gamePaused themselves.
void GameManager::ClearAllUIElements()
{
    for (SlidingPanel* panel : FindAll<SlidingPanel>())
        panel->Park();
    Hide({powerUnlockPopup, rateUsPopup, starterPackPopupController, revivePopupController, eraseCurrentGameConfirm,
          roomsManager->bossRoom->bossHealthBar, skipCinematicButton, dungeonManager->reviveEffect, pauseScreen,
          biteEffect});
    DesactiveAllScreens();
    CloseAiming();
    tutoDialogController->Close();
    effectsLayer->DestroyChildren();
    SetBlackScreenText("");

    // The notification and the transition are animated, so their tweens are stopped before the
    // values are reset; a live tween would overwrite them.
    Tween::Cancel(achievementNotifRT);
    achievementNotifRT->position.x = 0;
    Tween::Cancel(levelTransitionScreen->globalCanvasGroup);
    levelTransitionScreen->globalCanvasGroup->alpha = 0;

    // These flags belong to things that have just been closed or cut short; left set, they would
    // carry over into the next run.
    enemySelectionMode = false;
    gridController->lineMatchProcessing = false;
    blockingPanelOpen = false;
    speedrunTimeContainer->SetActive(Saved().settingsData.showStopwatch);
}

void GameManager::ShowMenuScreen(ObjectRef screen)
{
    DesactiveAllScreens();
    screen->SetActive(true);
    gamePaused = true;
}

void GameManager::GoToSkillTreeScreen()
{
    ShowMenuScreen(SkillTreeScreen);
    skillTreeController->InitSkillAcquired();
}

void GameManager::GoToStatsScreen()
{
    ShowMenuScreen(StatsScreen);
}

void GameManager::GoToCreditScreen()
{
    ShowMenuScreen(CreditScreen);
}

void GameManager::GoToCollectionScreen()
{
    ShowMenuScreen(collectionScreen);
    collectionScreen->Init();
}

void GameManager::GoToSettingsScreen()
{
    ShowMenuScreen(settingsScreen);
    settingsScreen->Init();
}

void GameManager::GoToSkinScreen()
{
    // The confirmation is not among the screens that ShowMenuScreen hides, so it is closed here.
    CloseEraseCurrentGameConfirm();
    ShowMenuScreen(skinScreen);
    skinScreen->Init();
}

void GameManager::GoToItemShowcaseScreen()
{
    ShowMenuScreen(itemShowcaseScreen);
    itemShowcaseScreen->Init();
}

void GameManager::GoToAchievementsScreen()
{
    ShowMenuScreen(achievementsScreen);
    achievementsScreen->Init();
}

// A saved run is not given up without asking; the confirmation stands between the player and the
// skin choice.
void GameManager::ClickOnNewGame()
{
    if (Saved().currentGameData.exist)
        eraseCurrentGameConfirm->SetActive(true);
    else
        GoToSkinScreen();
}

void GameManager::CloseEraseCurrentGameConfirm()
{
    eraseCurrentGameConfirm->SetActive(false);
}

void GameManager::OpenRateUsPopUp()
{
    rateUsPopup->SetActive(true);
}

void GameManager::CloseRateUsPopUp()
{
    rateUsPopup->SetActive(false);
}

void GameManager::QuitGame()
{
    Engine::Current().ports.shell.Quit();
}

} // namespace qv
