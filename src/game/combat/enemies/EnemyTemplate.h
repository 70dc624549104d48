#pragma once

#include "engine/draw/Sprite.h"

#include <vector>

namespace qv {

enum class ESAActionsEnum {
    hideGridParts,
    clearGrid,
    fogPieces,
    freezePieces,
    spawnEnemies,
    bitePieces,
    removePieces,
    killPieces
};

/// One kind of enemy, as the data file describes it.
struct EnemyTemplate {
    struct SpecialAttack {
        ESAActionsEnum attackAction = ESAActionsEnum::removePieces;
        float attackCooldown = 5;
        /// A number of cells, or the catalogue index of the enemy to summon.
        float customFloatParams = 0;
    };

    /// The name of its picture and the key of its shown name.
    std::string name;
    /// Its identity in the catalogue's lookups.
    std::string enemyName;
    Sprite sprite;
    int xpReward = 0;
    float health = 10;
    /// Seconds between basic attacks.
    float attackCooldown = 3;
    float damage = 4;
    bool isBoss = false;
    std::vector<SpecialAttack> specialAttacks;
};

} // namespace qv
