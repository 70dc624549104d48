/*
 * Switches a room between its chill and combat layouts and opens and closes the panels laid over
 * play. The room switch slides the room container and swaps two mode panels, one leaving before
 * the other arrives. The pause screen and the tutorial share the gamePaused flag, so closing
 * either one works the flag out again from what is still open instead of simply clearing it. The
 * power popup raises blockingPanelOpen and leaves gamePaused alone.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/abilities/Power.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/TallScreen.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/popups/TutoDialogController.h"

#include <fmt/core.h>

namespace qv {
namespace {

// A slide still running is cancelled first, so that two tweens do not pull the container's height
// towards different rests.
void SlideRoom(Object& roomContainer, int mode)
{
    Tween::Cancel(roomContainer);
    const float rest = mode == Constants::MODE_COMBAT ? Constants::ROOM_POS_COMBAT : Constants::ROOM_POS_CHILL;
    Tween::MoveY(roomContainer, TallScreen::RoomRest(rest, CanvasSize().y), 0.5f);
}

} // namespace

// The mode flips before the wait, so code that runs during those 200 ms already sees the new one.
Task GameManager::SwitchRoomMode()
{
    const bool toChill = currentRoomMode == Constants::MODE_COMBAT;
    currentRoomMode = toChill ? Constants::MODE_CHILL : Constants::MODE_COMBAT;
    // Match marks belong to a fight, so they are cleared from every slot on the way out of combat.
    if (toChill)
        for (const auto& slot : gridController->allPieceSlots)
            slot->UpdateIsMatch(false);

    SlideRoom(*roomsManager->roomContainer, currentRoomMode);
    (toChill ? combatModeContainer : chillModeContainer)->Close();
    co_await Delay(200ms);
    (toChill ? chillModeContainer : combatModeContainer)->Open();
}

// Sets the mode outright and does not close the other mode's panel, which must therefore be closed
// already.
void GameManager::EnterRoomMode(int mode)
{
    currentRoomMode = mode;
    SlideRoom(*roomsManager->roomContainer, mode);
    (mode == Constants::MODE_COMBAT ? combatModeContainer : chillModeContainer)->Open();
}

void GameManager::PauseTheGame()
{
    // While aiming or the tutorial holds the game paused, the pause screen does not open on top.
    if (gamePaused)
        return;
    gamePaused = true;
    pauseScreen->SetActive(true);
}

void GameManager::ResumeTheGame()
{
    // Without this check, a stray resume could lift a pause that the pause screen did not set.
    if (!pauseScreen->IsActive())
        return;
    pauseScreen->SetActive(false);
    // Matches go on resolving behind the pause screen, and the hero goes on walking into the room.
    gamePaused = IsAiming() || tutoDialogController->IsOpen();
}

// Looks at the pause screen alone, so aiming or the tutorial has to be closed before the call.
void GameManager::Unpause()
{
    gamePaused = pauseScreen->IsActive();
}

void GameManager::ShowTuto()
{
    gamePaused = true;
    tutoDialogController->Open();
}

void GameManager::CloseTuto()
{
    tutoDialogController->Close();
    Unpause();
}

void GameManager::OpenStatsPanel()
{
    const auto show = [this](Text& label, float value) {
        label.SetText(fmt::format("{}", value));
        label.color = value > 0 ? greenStats : value < 0 ? redStats : WHITE;
    };
    statsDifficulty->SetText(Locale::GetString(difficultyMode == Constants::DIFFICULTY_NORMAL ? "normal" : "easy"));
    show(*statsDamage, player->damage);
    show(*statsDefense, player->defense);
    show(*statsDodge, player->dodgeChance);
    show(*statsGold, player->goldLootChance);
    show(*statsEffects, player->effectDuration);
    statsPanel->Open();
}

void GameManager::CloseStatsPanel()
{
    statsPanel->Close();
}

void GameManager::OpenSettingPanel()
{
    settingPanel->Open();
}

void GameManager::CloseSettingPanel()
{
    settingPanel->Close();
}

void GameManager::OpenPowerUnlockPopup(const Power& power)
{
    audioManager->skillAcquire->Play();
    blockingPanelOpen = true;
    powerUnlockPopup->SetActive(true);
    powerUnlockPopup_powerIcon->sprite = power.sprite;
    powerUnlockPopup_powerName->SetText(Locale::GetString("PowersName", power.name));
}

void GameManager::ClosePowerUnlockPopup()
{
    blockingPanelOpen = false;
    powerUnlockPopup->SetActive(false);
}

} // namespace qv
