/*
 * Forwards input on the enemy's picture to the EnemyController found among its parents.
 */
#include "game/combat/enemies/EnemyGFXController.h"

#include "engine/physics/Collider.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/Utils.h"

namespace qv {

void EnemyGFXController::OnCreated()
{
    enemyController = Owner().GetInParents<EnemyController>();
}

void EnemyGFXController::OnTap()
{
    if (!Utils::IsPointerOverUi())
        enemyController->OnClick();
}

void EnemyGFXController::OnTriggerEnter(Collider& other)
{
    // A dead enemy cannot be selected by aiming, while leaving the aim deselects it whatever its
    // health.
    if (other.tag == ATTACK_LOCATION_TAG && enemyController->health > 0)
        enemyController->SetSelected(true);
}

void EnemyGFXController::OnTriggerExit(Collider& other)
{
    if (other.tag == ATTACK_LOCATION_TAG)
        enemyController->SetSelected(false);
}

} // namespace qv
