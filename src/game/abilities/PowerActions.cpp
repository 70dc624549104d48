/*
 * Carries out powers as coroutines that work on the game state their event brings along. Weapons
 * play a timed swing, find their targets at the moment of impact and then strike, whereas buffs
 * and spells take effect without waiting. The event's multiplier scales damage and buffs through
 * `Amount`, but for status effects it goes to the enemy along with the effect.
 */
#include "game/abilities/PowerActions.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/draw/Animator.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace qv::PowerActions {
namespace {

constexpr Milliseconds SWING_TIME = 300ms;
constexpr Milliseconds HIT_TIME = 50ms;

std::vector<EnemyController*> FindTargets(const CombatEventParams& event, TargetType targetType)
{
    std::vector<EnemyController*> targets;
    if (targetType == TargetType::SELECTED) {
        // These were chosen when the event was queued, so a handle may have gone empty since.
        for (const Handle<EnemyController>& chosen : event.enemies)
            if (chosen)
                targets.push_back(chosen.Get());
        return targets;
    }
    targets = event.gameManager->GetActiveEnemies();
    if (targetType == TargetType::RANDOM && !targets.empty())
        return {Random::Pick(targets)};
    return targets;
}

void AfflictAll(const CombatEventParams& event, const AttackEffect& effect)
{
    for (EnemyController* enemy : event.gameManager->GetActiveEnemies())
        enemy->CreateActiveEffect(effect, event.powerMultiplier);
}

float Amount(const CombatEventParams& event)
{
    // A value of 10 with a multiplier of 1.6 gives 16.
    return event.powerValue * event.powerMultiplier;
}

} // namespace

Task StandardAttack(CombatEventParams event, TargetType targetType, std::vector<AttackEffect> attackEffects)
{
    event.gameManager->audioManager->playerAttack->Play();
    event.gameManager->player->animator->SetTrigger("attack");
    // The parameters are taken by value, so the coroutine still has them after this wait. Looking
    // for targets only afterwards leaves out enemies that went away during it.
    co_await Delay(HIT_TIME);

    const auto targets = FindTargets(event, targetType);
    for (EnemyController* enemy : targets) {
        for (const AttackEffect& effect : attackEffects)
            enemy->CreateActiveEffect(effect, event.powerMultiplier);
        enemy->TakeDamage(Amount(event), true);
    }
    if (!targets.empty())
        event.gameManager->ShakeCamera();
    co_await Delay(SWING_TIME - HIT_TIME);
}

Task RaiseDodge(CombatEventParams event)
{
    PlayerController& hero = *event.gameManager->player;
    // Passes the new total and not the increase: a buff of 2 and an amount of 4 make 6.
    hero.UpdateDodgeChance(Amount(event) + hero.dodgeChanceBuff);
    co_return;
}

Task RaiseDamage(CombatEventParams event)
{
    event.gameManager->player->damageBuff += Amount(event);
    co_return;
}

Task RaiseDefense(CombatEventParams event)
{
    event.gameManager->player->defenseBuff += Amount(event);
    co_return;
}

Task FreezeAll(CombatEventParams event)
{
    // `powerValue` is a duration in seconds here. It goes in unscaled, since `AfflictAll` hands
    // over the multiplier separately.
    AfflictAll(event, {EffectType::SLOW, event.powerValue, 0, 0});
    co_return;
}

Task PoisonAll(CombatEventParams event)
{
    // Before scaling, a value of 4 means 4 seconds with 1 tick per second and 3 damage per tick,
    // so 12 in all.
    AfflictAll(event, {EffectType::POISON, event.powerValue, 1, 3});
    co_return;
}

} // namespace qv::PowerActions
