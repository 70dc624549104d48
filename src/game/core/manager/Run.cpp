/*
 * Starts, continues and ends a run. Both ways into a run go through EnterRun, which first tears
 * down whatever was going on with LeaveRun, then sets the clock and hides the rooms and maps
 * before the player and the dungeon are filled in. The end of a run uses the same LeaveRun, and
 * runInProgress tells whether there is a run to end.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/board/GridController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/popups/StarterPackPopupController.h"
#include "game/ui/screens/GameOverScreenController.h"

namespace qv {

// Pending sequences and queued combat events are dropped, so that nothing from the old run acts on
// the next screen. The game is left paused with input off.
void GameManager::LeaveRun()
{
    runInProgress = false;
    CancelWaitingSequences();
    combatEventsManager->ClearQueue();
    gridController->ClearInput();
    audioManager->StopFootStep();
    Tween::Cancel(player);
    SetBlackScreen(0);
    ClearAllUIElements();
    gamePaused = true;
    userInputEnable = false;
}

void GameManager::EnterRun(double secondsPlayed)
{
    LeaveRun();
    runInProgress = true;
    audioManager->titleMusic->Stop();
    // The start is moved back by the time already played: a run saved at 90 seconds starts 90
    // seconds ago, so RunTime goes on from 90.
    startGameTime = Time::RealSinceStartup() - secondsPlayed;
    speedrunRunRunning = true;

    SetBlackScreen(1);
    roomsManager->ClearSpawnedItems();
    // The first room is shown where every room rests between fights, so that it does not slide into place.
    Object& rooms = *roomsManager->roomContainer;
    rooms.SetActive(false);
    Tween::Cancel(rooms);
    rooms.position.y = Constants::ROOM_POS_CHILL;
    dungeonManager->wolrdContainer->SetActive(false);
    dungeonManager->worldMapContainer->SetActive(false);
}

void GameManager::StartNewGame(const Skin& skin, const PassiveItem* starterPassiveItem)
{
    saveManager->TryCloudSave();
    EnterRun(0);
    player->Init(skin, starterPassiveItem);
    Saved().currentGameData.nbTimeMeetUselessGuy = 0;
    dungeonManager->StartNewGame();
    RecordEvent("NewGameLaunch");
}

void GameManager::ContinueGame(bool fromRevive)
{
    saveManager->TryCloudSave();
    const CurrentGameData& run = Saved().currentGameData;
    // With no saved run, this returns before EnterRun, so the screen in view stays as it is.
    if (!run.exist)
        return;
    EnterRun(run.time);
    difficultyMode = run.difficultyMode;
    player->Load();
    if (fromRevive)
        player->Restore();
    dungeonManager->Load();
}

void GameManager::AskForStarterPack(const Skin& skin)
{
    starterPackPopupController->SetActive(true);
    starterPackPopupController->Init(skin);
}

void GameManager::Retry()
{
    AskForStarterPack(*player->skin);
}

void GameManager::GiveUp()
{
    audioManager->ClearAllMusics();
    GameOver(false);
}

void GameManager::GameOver(bool gameWin)
{
    // LeaveRun clears the flag, so a second call for the same run does nothing.
    if (!runInProgress)
        return;
    LeaveRun();
    gameOverScreen->SetActive(true);
    gameOverScreen->Init(gameWin);
}

float GameManager::RunTime() const
{
    return static_cast<float>(Time::RealSinceStartup() - startGameTime);
}

} // namespace qv
