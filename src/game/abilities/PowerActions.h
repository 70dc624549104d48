#pragma once

#include "game/abilities/Power.h"

/// What the powers do when their turn in the queue has come.
namespace qv::PowerActions {

/// The swing of any weapon.
Task StandardAttack(CombatEventParams event, TargetType targetType, std::vector<AttackEffect> attackEffects);

Task RaiseDodge(CombatEventParams event);
Task RaiseDamage(CombatEventParams event);
Task RaiseDefense(CombatEventParams event);
Task FreezeAll(CombatEventParams event);
Task PoisonAll(CombatEventParams event);

} // namespace qv::PowerActions
