#pragma once

#include "game/combat/enemies/CombatLayout.h"
#include "game/dungeon/RoomTypes.h"

#include <vector>

namespace qv {

/// One room of a dungeon: what it is, where its doors lead and, should it be a fight, who waits in it.
struct Room {
    Room() = default;
    Room(int _type, std::vector<int> _nextRoomChoices, CombatLayout _combatLayout = {})
        : type(_type), nextRoomChoices(std::move(_nextRoomChoices)), combatLayout(std::move(_combatLayout))
    {
    }

    int type = RoomTypes::STARTING;
    std::vector<int> nextRoomChoices;
    CombatLayout combatLayout;
};

} // namespace qv
