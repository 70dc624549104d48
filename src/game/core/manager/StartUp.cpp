/*
 * Brings the game from launch to the title screen and runs the per-frame checks. StartUp covers
 * the view with a loading text, syncs the save, builds the catalogues, repairs the save and then
 * hands over to OpenTitleScreen. Update refreshes the stopwatch and ends aiming once the fight is
 * over.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/ports/Shell.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/hero/Skins.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Utils.h"
#include "game/core/save/SaveManager.h"
#include "game/core/save/SavedRun.h"
#include "game/core/save/SavedStats.h"
#include "game/services/RewardedAdsManager.h"
#include "game/ui/hud/ClockController.h"

#include <fmt/core.h>

#include <cmath>

namespace qv {
Save& GameManager::Saved() const
{
    return *saveManager->save;
}

Task GameManager::StartUp()
{
    versionNumber->SetText("v" + Engine::Current().ports.shell.Version());
    InitCrashReporter();
    Locale::InitializationOperation(Saved().settingsData.language);

    // OpenTitleScreen shows this clock again, so it must be found before the title opens.
    blackTransitionScreenClock = blackTransitionScreen->GetInChildren<ClockController>()->Owner();
    blackTransitionScreenClock->SetActive(false);
    SetBlackScreen(1);
    SetBlackScreenText(Locale::GetString("loading"));

    // The cloud may change the save, so the repairs and the sound settings below wait for it.
    co_await SignInAndSync();

    gamePaused = true;
    gridController->Init();
    Powers::CreatePowersCatalog(*this);
    PassiveItems::CreatePassiveItemsCatalog(*this);
    Enemies::CreateEnemiesCatalog(*this);
    CombatLayouts::CreateGenParams(*this);
    Skins::CreateCatalog(*this);
    MendImpossibleStats(Saved());
    DiscardUnplayableRun(Saved());

    rewardedAdsManager->RequestConsent();
    audioManager->MuteMusics(Saved().settingsData.musicsOFF);
    audioManager->MuteSoundsFX(Saved().settingsData.soundEffectsOFF);
    OpenTitleScreen();
}

void GameManager::Update()
{
    UpdateStopwatch();
    // Aiming holds the game paused, so a fight that ends meanwhile would leave it stuck; closing
    // the aim comes first because Unpause does not look at it.
    if (IsAiming() && !IsFightOn()) {
        CloseAiming();
        Unpause();
    }
}

void GameManager::UpdateStopwatch()
{
    if (!speedrunRunRunning || !speedrunTimeContainer->IsActiveInHierarchy())
        return;
    const double time = Time::RealSinceStartup() - startGameTime;
    const int seconds = static_cast<int>(time);
    // At 75.25 seconds, seconds is 75 and the remaining 0.25 gives 25 hundredths.
    const int hundredths = static_cast<int>((time - seconds) * 100);
    speedrunTime->SetText(fmt::format("{}.{}", Utils::FormatTime(seconds), Utils::Decimal(hundredths)));
}

} // namespace qv
