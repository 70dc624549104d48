#pragma once

#include "game/combat/enemies/CombatLayout.h"

namespace qv {

class GameManager;
struct EnemyTemplate;

/// What the fights of one biome are drawn from.
struct CombatLayoutGenParams {
    int biome;
    /// The possible numbers of enemies in ascending order. One listed twice is twice as likely.
    std::vector<int> nbEnemiesRepartition;
    /// Each kind with the most that one room may hold. One listed twice is twice as likely.
    std::vector<std::pair<const EnemyTemplate*, int>> enemiesByMaxInRoom;
};

namespace CombatLayouts {

inline std::vector<CombatLayoutGenParams> genParams;

void CreateGenParams(GameManager& gameManager);
CombatLayout GenerateRandomLayout(int biome, int roomCounter, const GameManager& gameManager);

} // namespace CombatLayouts
} // namespace qv
