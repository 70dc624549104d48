#pragma once

#include "engine/async/Task.h"
#include "game/combat/enemies/EnemyTemplate.h"
#include "game/combat/enemies/PauseShift.h"
#include "game/core/GameComponent.h"

namespace qv {

class EnemyController;

/// One of an enemy's attacks on the board, with a timer of its own. It is added to the enemy's object
/// after the enemy itself, and takes turns with the enemy's other attacks in the combat queue.
class EnemySpecialAttack : public GameComponent {
public:
    explicit EnemySpecialAttack(const EnemyTemplate::SpecialAttack& kind);

    double nextAttackTime = 0;

    /// Starts the timer: the first attack comes one cooldown from now.
    void Arm();

private:
    void OnCreated() override;
    void Update() override;
    Task Attack();

    ESAActionsEnum attackAction;
    float attackCooldown;
    float customFloatParams;
    Handle<EnemyController> enemy;
    PauseShift pause;
};

} // namespace qv
