#pragma once

#include "game/combat/enemies/EnemyTemplate.h"

namespace qv {
class EnemyController;
class GameManager;
} // namespace qv

/// The catalogue of enemies and the boss of each biome.
namespace qv::Enemies {

/// Saves refer to an enemy by its index, so the order is fixed.
inline std::vector<const EnemyTemplate*> catalog;

void CreateEnemiesCatalog(GameManager& gameManager);
const EnemyTemplate* FindByEnemyName(std::string_view enemyName);
/// -1 for an enemy whose name is not in the catalogue.
int GetCatalogIndex(const EnemyController& ctrl);
int GetCatalogIndex(const EnemyTemplate& enemy);
const EnemyTemplate& GetBossByBiome(int biome, int roomCounter, const GameManager& gameManager);

/// How many of a resource an ordinary enemy drops, 0 or 1, at that level of the skill for it.
int RollExtraDrop(int skillLevel);

} // namespace qv::Enemies
