#pragma once

#include "game/abilities/AttackEffect.h"
#include "game/combat/enemies/PauseShift.h"

namespace qv {

class EnemyController;
class GameManager;

/// A status effect that is running on an enemy, which owns it.
class EnemyActiveEffect {
public:
    EnemyActiveEffect(EffectType _type, EnemyController& _enemy, float _duration, float _damageRate, float _damage);

    EffectType type;
    float duration;
    float damageRate;
    float damage;

    /// Called every fixed step. False once the effect has run out.
    bool Update(const GameManager& gameManager);

private:
    void SetVisualEffect();
    void RemoveVisualEffect();

    EnemyController* enemy;
    double startTime;
    double lastDamageTime = 0;
    PauseShift pause;
};

} // namespace qv
