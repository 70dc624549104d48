/*
 * Drives an enemy's fight: its effects, its timed attacks, the damage it takes and its selection.
 * FixedUpdate queues an attack when nextAttackTime has come, the combat queue later runs Attack,
 * and Attack sets the next due time when it ends. The flag waitingForAttack spans that whole path
 * and is shared with the special attacks, so one enemy has one attack under way at a time. Timers
 * are clock readings, which have to be shifted after a pause.
 */
#include "game/combat/enemies/EnemyController.h"

#include "engine/async/Wait.h"
#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/draw/Animator.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/enemies/EnemyTemplate.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/special/EnemySpecialAttack.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/ui/common/DamagePopUpController.h"

namespace qv {
namespace {

constexpr float EASY_DAMAGE_SHARE = -0.35f;

} // namespace

EnemyController::EnemyController(const EnemyTemplate& kind)
    : enemyName(kind.enemyName), xpReward(kind.xpReward), health(kind.health), attackCooldown(kind.attackCooldown),
      damage(kind.damage), isBoss(kind.isBoss)
{
}

void EnemyController::FixedUpdate()
{
    // This runs in a pause as well, because each effect measures the pause for itself. Nothing
    // called from Update may add to the list, since that could invalidate the iterator.
    for (auto effect = activeEffects.begin(); effect != activeEffects.end();)
        effect = effect->Update(*gameManager) ? effect + 1 : activeEffects.erase(effect);

    if (!pause.Runs(gameManager->gamePaused, nextAttackTime)) {
        animator->speed = 0;
        return;
    }
    // The check of health lets the death animation play at full speed on a slowed enemy.
    animator->speed = FindEffect(EffectType::SLOW) && health > 0 ? 0.5f : 1;
    // The enemy may be gone by the time the queue gets to its attack, so the action holds a handle
    // and does nothing if that is empty.
    const auto attack = [self = Handle<EnemyController>(this)](const CombatEventParams&) {
        return self ? self->Attack() : DoNothing();
    };
    QueueAttackIfDue(nextAttackTime, attack, 1);
}

bool EnemyController::CanFight() const
{
    return health > 0 && !Hero().isDead && !Owner().IsDestroyed();
}

void EnemyController::QueueAttackIfDue(double dueTime, CombatAction attack, float powerValue)
{
    if (!willAttack || waitingForAttack || Time::Now() < dueTime || !CanFight())
        return;
    // Set before the attack starts, or every further step would queue another one.
    waitingForAttack = true;
    gameManager->combatEventsManager->AddEvent({std::move(attack), {gameManager, powerValue}});
}

Task EnemyController::Attack()
{
    // Checked again because either side may have died while the attack waited in the queue.
    if (!CanFight())
        co_return;
    animator->SetTrigger("attack");
    co_await Delay(50ms);

    // On easy, a damage of 20 becomes 20 - 7 = 13.
    Hero().TakeDamage(gameManager->IsEasy() ? damage + damage * EASY_DAMAGE_SHARE : damage);
    Bleed();
    co_await Delay(250ms);

    // The cooldown counts from the end of the attack. If a pause is on by now, Restart keeps its
    // earlier part from being added to the new time.
    nextAttackTime = NextTimeAfter(attackCooldown);
    pause.Restart();
    waitingForAttack = false;
}

void EnemyController::Bleed()
{
    if (const EnemyActiveEffect* wound = FindEffect(EffectType::BLEED))
        TakeDamage(wound->damage, false);
}

double EnemyController::NextTimeAfter(float cooldown) const
{
    return Time::Now() + (FindEffect(EffectType::SLOW) ? 2 * cooldown : cooldown);
}

void EnemyController::UpdateWillAttack(bool _willAttack)
{
    willAttack = _willAttack;
    nextAttackTime = Time::Now() + attackCooldown;
    pause.Restart();
    for (EnemySpecialAttack* special : Owner().GetAll<EnemySpecialAttack>())
        special->Arm();
}

void EnemyController::TakeDamage(float damageTaken, bool withAnimation)
{
    // Further blows in the second before a dead enemy is removed must not start Dead again.
    if (health <= 0)
        return;
    // The hero's bonus is a percentage: a blow of 20 with damage 30 and buff 20 takes 20 + 50 * 20
    // / 100 = 30. A negative result counts as 0, so a blow cannot heal.
    const int lost = std::max(RoundToInt(damageTaken + (Hero().damage + Hero().damageBuff) * damageTaken / 100), 0);
    health -= lost;
    DamagePopUpController::Show(*gameManager, std::to_string(lost), WorldPosition());
    if (health <= 0) {
        Dead();
        return;
    }
    Audio().enemyHurt->Play();
    if (withAnimation)
        animator->SetTrigger("hit");
}

const EnemyActiveEffect* EnemyController::FindEffect(EffectType type) const
{
    // New effects go to the end of the list, so the first match is the oldest. The pointer is good
    // only until the list changes.
    return FindEntry(activeEffects, type, &EnemyActiveEffect::type);
}

void EnemyController::CreateActiveEffect(const AttackEffect& attackEffect, float powerMultiplier)
{
    const bool slows = attackEffect.type == EffectType::SLOW;
    // With effectDuration 20, 4 s become 4.8 s. A power of 2 then makes that 8 s for a slow and
    // 6.4 s for other types, and raises a damage of 8 to 10.
    float duration = attackEffect.duration + Hero().effectDuration * attackEffect.duration / 100;
    if (duration <= 0)
        return;
    float effectDamage = attackEffect.damage;
    if (powerMultiplier > 1) {
        duration += (powerMultiplier - 1) * duration / (slows ? 1.5f : 3.0f);
        effectDamage += (powerMultiplier - 1) * effectDamage * 0.25f;
    }
    // Doubles what is left of each wait, so an attack due in 2 s comes in 4 s. It must come before
    // the new effect is added, and a second slow does not double the waits again.
    if (slows && !FindEffect(EffectType::SLOW)) {
        nextAttackTime += nextAttackTime - Time::Now();
        for (EnemySpecialAttack* special : Owner().GetAll<EnemySpecialAttack>())
            special->nextAttackTime += special->nextAttackTime - Time::Now();
    }
    activeEffects.emplace_back(attackEffect.type, *this, duration, attackEffect.damageRate, effectDamage);
}

void EnemyController::SetSelected(bool _isSelected)
{
    isSelected = _isSelected;
    selectedBox->SetActive(isSelected);
}

void EnemyController::OnClick()
{
    if (!gameManager->enemySelectionMode || !gameManager->userInputEnable || health <= 0)
        return;
    Audio().buttonClickSELECT->Play();
    // A tap leaves one enemy selected, as it deselects all the others.
    for (EnemyController* enemy : FindAll<EnemyController>())
        enemy->SetSelected(enemy == this);
}

} // namespace qv
