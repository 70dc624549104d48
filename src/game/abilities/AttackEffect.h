#pragma once

namespace qv {

enum class EffectType { SLOW, POISON, BLEED };

/// A status effect as a power hands it over, before the hero's bonus and the size of the match scale it.
struct AttackEffect {
    EffectType type;
    /// In seconds.
    float duration;
    /// Ticks per second.
    float damageRate;
    /// Per tick, or for bleeding per attack that the enemy makes.
    float damage;
};

} // namespace qv
