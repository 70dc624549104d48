#pragma once

#include "game/core/save/Records.h"

namespace qv {

/// A playable saved run in a room of that type, between two plain fights: 100 health, the first sword.
CurrentGameData RunInRoom(int roomType, int dungeonIndex = 1);
/// The same in a fight against these enemies, by catalogue index, who stand in a row from left to right.
CurrentGameData RunInFight(const std::vector<int>& enemies, int dungeonIndex = 1);

} // namespace qv
