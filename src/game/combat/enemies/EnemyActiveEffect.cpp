/*
 * Runs one status effect on an enemy, from the tint at its start to the white at its end. The
 * enemy's fixed step calls Update and drops the effect once that returns false. Damage goes
 * through the enemy's own TakeDamage, so a tick can kill it.
 */
#include "game/combat/enemies/EnemyActiveEffect.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/GameManager.h"

#include <array>

namespace qv {

EnemyActiveEffect::EnemyActiveEffect(EffectType _type, EnemyController& _enemy, float _duration, float _damageRate,
                                     float _damage)
    : type(_type), duration(_duration), damageRate(_damageRate), damage(_damage), enemy(&_enemy), startTime(Time::Now())
{
    SetVisualEffect();
}

bool EnemyActiveEffect::Update(const GameManager& gameManager)
{
    // A paused effect counts as running, or the enemy would drop it.
    if (!pause.Runs(gameManager.gamePaused, startTime, lastDamageTime))
        return true;
    if (Time::Now() - startTime >= duration) {
        RemoveVisualEffect();
        return false;
    }
    // The rate is in hits per second, so 2 means one every 0.5 s; a rate of 0 deals none and must
    // not reach the division.
    if (damageRate > 0 && Time::Now() - lastDamageTime >= 1 / damageRate) {
        lastDamageTime = Time::Now();
        enemy->TakeDamage(damage, false);
    }
    return true;
}

void EnemyActiveEffect::SetVisualEffect()
{
    // Indexed by the value of EffectType, so the order has to match that enum.
    static constexpr std::array TINTS{Color{0, 0.6f, 1, 1}, Color{0, 1, 0, 1}, Color{1, 0, 0, 1}};
    enemy->gfx->color = TINTS.at(static_cast<size_t>(type));
}

void EnemyActiveEffect::RemoveVisualEffect()
{
    enemy->gfx->color = WHITE;
}

} // namespace qv
