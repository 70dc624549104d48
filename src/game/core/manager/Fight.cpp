/*
 * Runs the course of a fight on the game manager: aiming and applying powers, the bite, counting
 * kills, and the clean-up once the last enemy falls. A power is held as pending between its
 * trigger and its confirmation. Each kill goes through `EnemyKill`, which starts `FinishFight`
 * when no living enemy is left; flags keep the bite and the clean-up from running twice at once.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Scoped.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/abilities/Powers.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/BossRoomController.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr float DAMAGE_PER_BITING_PIECE = 10;
constexpr float OPEN_JAW_OFFSET = 400;
constexpr double MULTI_KILL_SECONDS = 0.1;
constexpr int LARGEST_MULTI_KILL = 5;

void SnapShut(Object& jaw, float from)
{
    Tween::Cancel(jaw);
    jaw.position.x = from;
    Tween::MoveX(jaw, 0, 0.4f).SetEase(Ease::outBounce);
}

} // namespace

std::vector<EnemyController*> GameManager::GetActiveEnemies() const
{
    auto enemies = FindAll<EnemyController>();
    // Enemies at zero health can still be found in the scene, so they are filtered out here.
    std::erase_if(enemies, [](const EnemyController* enemy) { return enemy->health <= 0; });
    return enemies;
}

bool GameManager::IsFightOn() const
{
    return !player->isDead && !GetActiveEnemies().empty();
}

void GameManager::TriggerPower(const Power& power, int nbPiecesMatch)
{
    // Only the address is kept, so the power must outlive the aiming. It is stored before the call
    // below, so that it is already there if that call leads to `ApplyPower`.
    pendingPower = &power;
    pendingNbPiecesMatch = nbPiecesMatch;
    Powers::TriggerPower(power, *this);
}

void GameManager::ApplyPower()
{
    // The confirm button stays on screen for a moment after a miss, but the power is spent.
    const Power* power = std::exchange(pendingPower, nullptr);
    if (!power)
        return;
    Powers::ApplyPower(*power, *this, pendingNbPiecesMatch);
    gridController->ExecuteNextPiecesGroup();
}

bool GameManager::IsAiming() const
{
    return resolvePowerArea->IsActive();
}

void GameManager::CloseAiming()
{
    // With nothing pending, a later `ApplyPower` returns without effect.
    pendingPower = nullptr;
    for (const auto& control :
         {resolvePowerArea, locationSelectionArea, coneAttackControl, lineAttackControl, zoneAttackControl})
        control->SetActive(false);
    for (EnemyController* enemy : FindAll<EnemyController>())
        enemy->SetSelected(false);
    gridController->gridInputZone->SetActive(true);
}

Task GameManager::BiteEffect(int nbBiteSlots)
{
    if (biteEffectRunning)
        co_return;
    // The flag clears itself when the coroutine ends, by whichever way.
    const ScopedFlag running(biteEffectRunning);

    biteEffect->SetActive(true);
    SnapShut(biteEffect->Find("biteLeft"), -OPEN_JAW_OFFSET);
    SnapShut(biteEffect->Find("biteRight"), OPEN_JAW_OFFSET);
    co_await Delay(100ms);
    // Holds the damage back while the game is paused. Three biting slots then deal 30.
    while (pauseScreen->IsActive())
        co_await NextFrame();

    audioManager->ESA_bite->Play();
    player->TakeDamage(nbBiteSlots * DAMAGE_PER_BITING_PIECE);
    co_await Delay(300ms);
    biteEffect->SetActive(false);
}

void GameManager::CountMultiKill()
{
    // The window is counted from its first kill, not the latest. Kills at 0, 0.06 and 0.12 seconds
    // give a double kill, and the third starts a new count at 1.
    if (Time::Now() - lastEnemyKilledTime >= MULTI_KILL_SECONDS) {
        lastEnemyKilledTime = Time::Now();
        nbEnemyKilledSameTime = 0;
    }
    ++nbEnemyKilledSameTime;
    if (nbEnemyKilledSameTime > 1 && nbEnemyKilledSameTime <= LARGEST_MULTI_KILL)
        TriggerAchievement(fmt::format("multiKill{}", nbEnemyKilledSameTime));
}

Task GameManager::EnemyKill()
{
    CountMultiKill();
    ++Saved().statsData.nbEnemiesKilled;
    Saved().SaveStats();
    // Looting takes many frames, so `cleaningAfterCombat` stops another kill in that time from
    // starting a second clean-up.
    if (!player->isDead && GetActiveEnemies().empty() && currentRoomMode == Constants::MODE_COMBAT &&
        !cleaningAfterCombat)
        co_await FinishFight();
}

Task GameManager::FinishFight()
{
    const ScopedFlag cleaning(cleaningAfterCombat);
    // Runs on the early return below as well, so a hero who dies during the looting does not leave
    // input switched off.
    const ScopeExit giveInputBack([this] { userInputEnable = true; });
    combatEventsManager->ClearQueue();
    userInputEnable = false;
    gridController->WipeOilSpots();

    // Each step is awaited in turn, and the save below comes after the last of them, so it is
    // written once the loot steps are over.
    co_await player->RestoreArmor();
    SwitchRoomMode();
    co_await player->LootGold();
    co_await player->LootMetalShard();
    co_await player->LootHerbs();
    co_await player->LootFish();
    co_await player->LootUnlockScroll();
    // A bite from the last match can still kill; a run saved as won with no health could not be continued.
    if (player->isDead)
        co_return;
    saveManager->SaveGameStateAfterFight(*this);

    if (roomsManager->currentRoom.type == RoomTypes::BOSS) {
        ++Saved().statsData.nbBossKilled;
        Saved().SaveStats();
        roomsManager->bossRoom->BossDefeated();
    }
}

} // namespace qv
