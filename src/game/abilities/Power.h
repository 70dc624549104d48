#pragma once

#include "engine/draw/Sprite.h"
#include "game/abilities/AttackEffect.h"
#include "game/combat/CombatEvent.h"

namespace qv {

enum class TargetType { SELECTED, ALL, RANDOM };

/// What a kind of piece does when it is matched. Everyone refers to the one entry in the catalogue.
struct Power {
    /// Its identity in saves and its key in the text tables.
    std::string name;
    /// English stand-ins. The interface shows the localised texts.
    std::string displayName;
    std::string description;
    float dropWeight = 1;
    /// 0 is available from the start, 1 and 2 are unlocked by scrolls, 10 by the skill tree.
    int unlockTier = 0;
    /// Also the kind of piece that fires it.
    Sprite sprite;
    bool needUserSelection = false;
    void (*InitUserSelectionArea)(GameManager&) = nullptr;
    CombatAction CombatEventAction;
    std::vector<AttackEffect> attackEffects;
    /// The damage of a weapon, or the amount of a spell or buff.
    float powerValue = 0;
};

} // namespace qv
