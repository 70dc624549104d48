#pragma once

#include "game/combat/enemies/EnemyTemplate.h"

namespace qv {

inline constexpr const char* ENEMY_DATA_FILE = "/data/enemies.json";

/// The enemies of the data file in catalogue order. A bad entry throws, naming the file, the enemy and
/// the field.
std::vector<EnemyTemplate> ParseEnemyData(std::string_view text);

} // namespace qv
