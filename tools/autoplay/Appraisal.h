#pragma once

#include <string_view>

namespace qv {

class PlayerController;
struct PassiveItem;
struct Power;

/// The automatic player's taste: the rules of thumb of someone who has read the descriptions.
namespace Appraisal {

/// Roughly the damage that one match of it is worth against that many enemies.
float OfPower(const Power& power, float enemyCount);
bool HurtsEnemies(const Power& power);
/// False for an item that takes more than it gives.
bool IsWorthTaking(const PassiveItem& item);
/// Only the order of the results means anything.
float OfRoom(int roomType, const PlayerController& hero);
float OfSkill(std::string_view key);

} // namespace Appraisal
} // namespace qv
