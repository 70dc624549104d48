#pragma once

#include "game/core/GameComponent.h"

namespace qv {

class Text;

/// Shows one of the hero's buffs. In a fight the badges appear only while their buff is on, and stack from
/// the bottom up: dodge, damage, defence.
class BuffBadge : public GameComponent {
public:
    Handle<Text> buffUIText;
    int positionStep = 73;
    bool dynamicInCombatMode = true;

protected:
    /// `rank` is the number of places below it in the stack.
    explicit BuffBadge(int _rank) : rank(_rank) {}

private:
    void Start() override { initialPosition = Owner().position; }
    void Update() override;

    int rank;
    Vec2 initialPosition{0};
};

struct DodgeBarController : BuffBadge {
    DodgeBarController() : BuffBadge(0) {}
};

struct DamageBuffController : BuffBadge {
    DamageBuffController() : BuffBadge(1) {}
};

struct DefenseBuffController : BuffBadge {
    DefenseBuffController() : BuffBadge(2) {}
};

} // namespace qv
