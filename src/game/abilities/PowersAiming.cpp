/*
 * Takes a power from its trigger to the head of the combat queue. For a power that needs aiming,
 * `TriggerPower` pauses the fight and calls the power's own set-up function, which shows a control
 * or marks an enemy. The `isSelected` marks on the enemies link the two halves: `ApplyPower`
 * collects them as targets, resumes the fight and queues the event with its multiplier.
 */
#include "engine/core/Lists.h"
#include "engine/draw/Text.h"
#include "game/abilities/Powers.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"

namespace qv::Powers {
namespace {

/// Shows an aim control and returns the enemy that it should start on, if there is one.
const EnemyController* BeginDragAiming(GameManager& gameManager, Object& control, std::string_view instructionKey)
{
    // `InitUserSelectionArea_SingleDirectAttack` leaves this mode on, so an aim by dragging has to
    // turn it off.
    gameManager.enemySelectionMode = false;
    gameManager.powerIndicationText->SetText(Locale::GetString(instructionKey));
    control.SetActive(true);
    gameManager.locationSelectionArea->SetActive(true);
    const auto enemies = gameManager.GetActiveEnemies();
    return enemies.empty() ? nullptr : enemies.front();
}

void BeginTurnedAiming(GameManager& gameManager, Object& control, std::string_view instructionKey)
{
    // Without an active enemy the control is still shown, but keeps the direction it had.
    if (const EnemyController* enemy = BeginDragAiming(gameManager, control, instructionKey))
        gameManager.player->PointAt(control, enemy->WorldPosition());
}

/// Puts the aim controls away and returns the enemies that were selected, no longer marked.
std::vector<Handle<EnemyController>> TakeTargets(GameManager& gameManager)
{
    std::vector<Handle<EnemyController>> targets;
    for (EnemyController* enemy : gameManager.GetActiveEnemies()) {
        if (enemy->isSelected)
            targets.emplace_back(enemy);
        // Clears the mark once it has been read, so that the next aimed power does not inherit
        // this target.
        enemy->SetSelected(false);
    }
    for (const auto& control :
         {gameManager.coneAttackControl, gameManager.lineAttackControl, gameManager.zoneAttackControl})
        control->SetActive(false);
    return targets;
}

} // namespace

void TriggerPower(const Power& power, GameManager& gameManager)
{
    if (!power.needUserSelection) {
        gameManager.ApplyPower();
        return;
    }
    // Enemies can still be tapped after a sword has struck. Such a mark would be a free extra target.
    for (EnemyController* enemy : gameManager.GetActiveEnemies())
        enemy->SetSelected(false);
    gameManager.gamePaused = true;
    gameManager.gridController->gridInputZone->SetActive(false);
    gameManager.resolvePowerArea->SetActive(true);
    // Has to come last: the set-up for a single target may apply the power at once, so the pause
    // and the input areas must already be in place by then.
    power.InitUserSelectionArea(gameManager);
}

void InitUserSelectionArea_SingleDirectAttack(GameManager& gameManager)
{
    gameManager.powerIndicationText->SetText(Locale::GetString("select-enemy"));
    gameManager.enemySelectionMode = true;
    gameManager.locationSelectionArea->SetActive(false);

    const auto enemies = gameManager.GetActiveEnemies();
    // The first enemy is a default that the player may change. If it is the only one, there is
    // nothing to choose and the power is applied without waiting.
    if (!enemies.empty())
        enemies.front()->SetSelected(true);
    if (enemies.size() == 1)
        gameManager.ApplyPower();
}

void InitUserSelectionArea_LineAttack(GameManager& gameManager)
{
    BeginTurnedAiming(gameManager, *gameManager.lineAttackControl, "drag-line");
}

void InitUserSelectionArea_ConeAttack(GameManager& gameManager)
{
    BeginTurnedAiming(gameManager, *gameManager.coneAttackControl, "drag-cone");
}

void InitUserSelectionArea_ZoneAttack(GameManager& gameManager)
{
    if (const EnemyController* enemy = BeginDragAiming(gameManager, *gameManager.zoneAttackControl, "drag-circle"))
        gameManager.zoneAttackControl->SetWorldPosition(enemy->WorldPosition());
}

float GetPowerMultiplier(int nbPiecesMatch, int slotLevel)
{
    // Each piece beyond the minimum adds 0.6 and each slot level beyond the first adds 0.15. Two
    // extra pieces at slot level 3 give 2 * 0.6 + 1 + 2 * 0.15 = 2.5; a minimum match at level 1
    // gives exactly 1.
    return (static_cast<float>(nbPiecesMatch - Constants::MIN_MATCH_SIZE) * 0.6f + 1) +
           static_cast<float>(slotLevel - 1) * 0.15f;
}

void ApplyPower(const Power& power, GameManager& gameManager, int nbPiecesMatch)
{
    const PlayerController& hero = *gameManager.player;
    // Pieces of a power stay on the board after the hero has put it away.
    const int slot = IndexOf(hero.equipedPowers, &power);
    // A power that is no longer equipped has slot -1. It counts as level 1, which adds no bonus
    // and keeps -1 from being used as an index.
    const float multiplier = GetPowerMultiplier(nbPiecesMatch, slot < 0 ? 1 : hero.powerSlotLevels[slot]);

    std::vector<Handle<EnemyController>> targets;
    if (power.needUserSelection) {
        targets = TakeTargets(gameManager);
        if (targets.empty())
            return;
        gameManager.Unpause();
        gameManager.gridController->gridInputZone->SetActive(true);
        gameManager.resolvePowerArea->SetActive(false);
    }
    // The multiplier is settled here, from the match and the slot level as they are now, and not
    // when the event's turn comes.
    gameManager.combatEventsManager->AddEventFirst(
        {power.CombatEventAction, {gameManager, targets, multiplier, power.powerValue}});
}

} // namespace qv::Powers
