#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "game/core/Constants.h"

#include <string>
#include <vector>

namespace qv {

class AchievementsScreenController;
class AudioManager;
class AuthenticationSystem;
class Button;
class CollectionScreenController;
class CombatEventsManager;
class Dropdown;
class DungeonManager;
class EnemyController;
class GameOverScreenController;
class GridController;
class Image;
class InputField;
class ItemPanelController;
class ItemShowcaseScreen;
class LevelTransitionScreenController;
class PlayerController;
class Ressources;
class RevivePopupController;
class RewardedAdsManager;
class RoomsManager;
class Save;
class SaveManager;
class SettingsScreen;
class SkillTreeController;
class SkinScreenController;
class SlidingPanel;
class StarterPackPopupController;
class Text;
class TutoDialogController;
struct PassiveItem;
struct Power;
struct Skin;

/// The hub: every component reaches the others, the shared interface objects and the global flags through
/// it. It starts the game, switches between the screens and owns the life cycle of a run. Its methods are
/// spread over the files in core/manager, one for each of the headings below.
class GameManager : public Component {
public:
    /// Starts after everything else that is in the scene from the beginning.
    GameManager() { startOrder = 1; }

    // The other managers
    Handle<Ressources> ressources;
    Handle<SaveManager> saveManager;
    Handle<AudioManager> audioManager;
    Handle<PlayerController> player;
    Handle<CombatEventsManager> combatEventsManager;
    Handle<GridController> gridController;
    Handle<RoomsManager> roomsManager;
    Handle<DungeonManager> dungeonManager;
    Handle<RewardedAdsManager> rewardedAdsManager;
    Handle<AuthenticationSystem> authenticationSystem;

    // Flags
    /// The clocks of the fight stand still. Clear it through `Unpause`.
    bool gamePaused = false;
    /// When false, taps on the room and the board are ignored.
    bool userInputEnable = true;
    /// A dialog or panel is open, and most things in the room ignore taps.
    bool blockingPanelOpen = false;
    /// A tap on an enemy makes it the target.
    bool enemySelectionMode = false;
    bool skipCinematic = false;
    int currentRoomMode = Constants::MODE_CHILL;
    int difficultyMode = Constants::DIFFICULTY_EASY;
    /// The real time at which the run's stopwatch started.
    double startGameTime = 0;
    bool speedrunRunRunning = false;

    // Layers
    Handle<Object> canvas;
    /// Holds floating texts, beams, projectiles and oil spots. Clearing the interface empties it.
    Handle<Object> effectsLayer;
    Handle<Object> blackTransitionScreen;
    Handle<Image> hitEffectScreen;
    Handle<Object> biteEffect;
    Handle<Object> skipCinematicButton;
    Handle<LevelTransitionScreenController> levelTransitionScreen;

    // Aiming
    Handle<Object> resolvePowerArea;
    Handle<Object> locationSelectionArea;
    Handle<Text> powerIndicationText;
    Handle<Object> coneAttackControl, lineAttackControl, zoneAttackControl;

    // Panels and pop-ups of a run
    Handle<SlidingPanel> combatModeContainer, chillModeContainer;
    Handle<ItemPanelController> itemPanel;
    Handle<SlidingPanel> statsPanel;
    Handle<Text> statsDifficulty, statsDamage, statsDefense, statsDodge, statsGold, statsEffects;
    Handle<SlidingPanel> settingPanel;
    Handle<SlidingPanel> adDialog;
    Handle<Object> pauseScreen;
    Handle<Object> powerUnlockPopup;
    Handle<Image> powerUnlockPopup_powerIcon;
    Handle<Text> powerUnlockPopup_powerName;
    Handle<StarterPackPopupController> starterPackPopupController;
    Handle<RevivePopupController> revivePopupController;
    Handle<TutoDialogController> tutoDialogController;
    Handle<Object> speedrunTimeContainer;
    Handle<Text> speedrunTime;
    Handle<Object> achievementNotifRT;
    Handle<Text> achievementNotifText;
    Handle<Image> achievementNotifIcon;

    // Menus
    Handle<Object> TitleScreen, SkillTreeScreen, StatsScreen, CreditScreen;
    Handle<Object> title, titleButtons;
    Handle<Button> continueButton;
    Handle<Text> versionNumber;
    Handle<Object> skillPointsAvailableIndicator;
    Handle<Object> rateUsPopup;
    Handle<Object> eraseCurrentGameConfirm;
    Handle<SkillTreeController> skillTreeController;
    Handle<GameOverScreenController> gameOverScreen;
    Handle<CollectionScreenController> collectionScreen;
    Handle<SettingsScreen> settingsScreen;
    Handle<SkinScreenController> skinScreen;
    Handle<ItemShowcaseScreen> itemShowcaseScreen;
    Handle<AchievementsScreenController> achievementsScreen;

    // Only with the debug controls
    Handle<InputField> heroLevelInput;
    Handle<Dropdown> levelDropdown;

    Save& Saved() const;
    bool IsEasy() const { return difficultyMode == Constants::DIFFICULTY_EASY; }

    // Screens
    Task OpenTitleScreen();
    void ReturnToTileScreen();
    void DesactiveAllScreens();
    /// Puts every panel, dialog and pop-up back to its hidden or parked place.
    void ClearAllUIElements();
    void GoToSkillTreeScreen();
    void GoToStatsScreen();
    void GoToCreditScreen();
    void GoToCollectionScreen();
    void GoToSettingsScreen();
    void GoToSkinScreen();
    void GoToItemShowcaseScreen();
    void GoToAchievementsScreen();
    void ClickOnNewGame();
    void CloseEraseCurrentGameConfirm();
    void OpenRateUsPopUp();
    void CloseRateUsPopUp();
    void QuitGame();

    // Panels
    Task SwitchRoomMode();
    /// Slides the room and the bottom panel into place for a room that has just been entered.
    void EnterRoomMode(int mode);
    void PauseTheGame();
    void ResumeTheGame();
    /// Clears `gamePaused`, unless the player has paused the game meanwhile.
    void Unpause();
    void ShowTuto();
    void CloseTuto();
    void OpenStatsPanel();
    void CloseStatsPanel();
    void OpenSettingPanel();
    void CloseSettingPanel();
    void OpenPowerUnlockPopup(const Power& power);
    void ClosePowerUnlockPopup();
    void SkipCinematic() { skipCinematic = true; }

    // Effects
    void ShakeCamera();
    void FlashScreen(Color color);
    /// Fades the black screen in 0.3 s.
    void FadeBlackScreen(float alpha);
    /// Sets its opacity at once and stops any fade.
    void SetBlackScreen(float alpha);
    void SetBlackScreenText(std::string_view text);
    void TriggerAchievement(const std::string& key);
    void ShowAchievementNotif(const std::string& key);

    // Run. Beginning, ending or leaving a run cancels every sequence that is waiting.
    void StartNewGame(const Skin& skin, const PassiveItem* starterPassiveItem);
    void ContinueGame(bool fromRevive);
    void AskForStarterPack(const Skin& skin);
    void Retry();
    void GiveUp();
    void GameOver(bool gameWin);
    /// Seconds on the run's stopwatch.
    float RunTime() const;

    // Fight
    void TriggerPower(const Power& power, int nbPiecesMatch);
    void ApplyPower();
    Task BiteEffect(int nbBiteSlots);
    Task EnemyKill();
    /// What follows the fall of a fight's last enemy: armour back, the room calm again, the loot collected, the
    /// run stored and a boss counted.
    Task FinishFight();
    /// The enemies whose health is above 0, oldest first.
    std::vector<EnemyController*> GetActiveEnemies() const;
    /// The hero and at least one enemy are alive.
    bool IsFightOn() const;

    // Services
    static Task InitializeServices();
    void RecordEvent(const std::string& name);
    /// An analytics event with the hero's level, the dungeon, the room and the play time.
    void RecordProgressEvent(const std::string& name);
    bool HasStoreLink() const;
    bool HasCommunityLink() const;
    void RateUs(bool fromPopup);
    void OpenCommunityChat();

    // Debug
    void StartTestGame();
    void KillAllEnemies();
    void LogLayoutTestGeberation();
    std::string LogBiome(int biome);
    void SwitchRoomModeButton() { SwitchRoomMode(); }

private:
    // Start-up
    void OnCreated() override { StartServices(); }
    void Start() override { StartUp(); }
    void Update() override;
    Task StartUp();
    void UpdateStopwatch();

    // Screens
    void ShowTitleScenery();
    void ShowTitleMenu();
    void ShowMenuScreen(ObjectRef screen);
    void OfferRateUs();

    // Run
    void EnterRun(double secondsPlayed);
    void LeaveRun();

    // Fight
    bool IsAiming() const;
    void CloseAiming();
    void CountMultiKill();

    // Services
    Task StartServices();
    void InitCrashReporter();
    /// Signs the player in and takes over the cloud copy of the save when that is the newer one.
    Task SignInAndSync();
    void ReportAchievement(const std::string& key);
    void OnSocialSdkInitialized();
    void OnSocialSdkHideGame(bool isGameShown);

    Handle<Object> blackTransitionScreenClock;
    bool runInProgress = false;
    const Power* pendingPower = nullptr;
    int pendingNbPiecesMatch = 0;
    int nbEnemyKilledSameTime = 0;
    double lastEnemyKilledTime = 0;
    bool cleaningAfterCombat = false;
    bool biteEffectRunning = false;
    Color greenStats{0.01125913f, 0.735849f, 0, 1};
    Color redStats{0.8396226f, 0.03356268f, 0, 1};
};

} // namespace qv
