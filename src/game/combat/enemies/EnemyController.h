#pragma once

#include "engine/async/Task.h"
#include "game/combat/CombatEvent.h"
#include "game/combat/enemies/EnemyActiveEffect.h"
#include "game/core/GameComponent.h"

namespace qv {

class Animator;
class SpriteRenderer;
struct EnemyTemplate;
struct Shot;
struct ShotStyle;

/// An enemy in a room. It attacks on a timer through the combat queue, takes the hero's blows and status
/// effects, and on its death drops loot and reports the kill. Special attacks are further components on
/// its object.
class EnemyController : public GameComponent {
public:
    explicit EnemyController(const EnemyTemplate& kind);

    std::string enemyName;
    int xpReward;
    /// It is alive while this is above 0.
    float health;
    float attackCooldown;
    float damage;
    bool isBoss;

    Handle<Animator> animator;
    Handle<SpriteRenderer> gfx;
    Handle<Object> selectedBox;

    double nextAttackTime = 0;
    bool isSelected = false;
    /// One of its attacks, basic or special, is queued or running.
    bool waitingForAttack = false;
    bool willAttack = false;
    std::vector<EnemyActiveEffect> activeEffects;

    void TakeDamage(float damageTaken, bool withAnimation);
    void CreateActiveEffect(const AttackEffect& attackEffect, float powerMultiplier);
    /// The oldest running effect of that type, or none.
    const EnemyActiveEffect* FindEffect(EffectType type) const;
    /// Starts all its timers, so that each attack first comes one cooldown from now.
    void UpdateWillAttack(bool _willAttack);
    void Remove() { Owner().Destroy(); }
    void SetSelected(bool _isSelected);
    void OnClick();

    // What basic and special attacks share
    /// Both it and the hero are alive.
    bool CanFight() const;
    /// Queues the attack when its time has come and no other of this enemy's is under way.
    void QueueAttackIfDue(double dueTime, CombatAction attack, float powerValue);
    /// A bleeding enemy hurts itself with every attack.
    void Bleed();
    /// When an attack that ends now is next due. Being slowed doubles the wait.
    double NextTimeAfter(float cooldown) const;
    /// Sends a beam or a projectile from the enemy. Ends when that effect is gone.
    Task CreateESAFX(const ShotStyle& style, const Shot& shot);

private:
    void FixedUpdate() override;
    Task Attack();
    Task Dead();
    void DropLoot();
    void DropUnlockScroll();

    PauseShift pause;
};

} // namespace qv
