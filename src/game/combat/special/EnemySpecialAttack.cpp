/*
 * Times one special attack and puts it in the enemy's queue when it is due. Arm sets the first
 * time, Update watches it, and Attack runs the chosen action, then sets the next time and clears
 * the enemy's waiting flag.
 */
#include "game/combat/special/EnemySpecialAttack.h"

#include "game/combat/enemies/EnemyController.h"
#include "game/combat/special/EnemySpecialAttackActions.h"
#include "game/core/GameManager.h"

namespace qv {

EnemySpecialAttack::EnemySpecialAttack(const EnemyTemplate::SpecialAttack& kind)
    : attackAction(kind.attackAction), attackCooldown(kind.attackCooldown), customFloatParams(kind.customFloatParams)
{
}

void EnemySpecialAttack::OnCreated()
{
    enemy = Owner().Get<EnemyController>();
}

void EnemySpecialAttack::Arm()
{
    nextAttackTime = Time::Now() + attackCooldown;
    pause.Restart();
}

void EnemySpecialAttack::Update()
{
    if (!pause.Runs(gameManager->gamePaused, nextAttackTime))
        return;
    // The attack may be called after this component has gone, so it holds a handle and then does
    // nothing.
    const auto attack = [self = Handle<EnemySpecialAttack>(this)](const CombatEventParams&) {
        return self ? self->Attack() : DoNothing();
    };
    enemy->QueueAttackIfDue(nextAttackTime, attack, 0);
}

Task EnemySpecialAttack::Attack()
{
    const auto action = EnemySpecialAttackActions::Find(attackAction);
    if (!enemy->CanFight() || !action)
        co_return;
    enemy->Bleed();
    const ESAActionParams params{gameManager, enemy, customFloatParams};
    co_await action(params);
    if (!enemy)
        co_return;
    // Worked out only now, after the action has ended, so a long action does not use up the
    // cooldown.
    nextAttackTime = enemy->NextTimeAfter(attackCooldown);
    pause.Restart();
    enemy->waitingForAttack = false;
}

} // namespace qv
