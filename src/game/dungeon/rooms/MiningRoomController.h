#pragma once

#include "game/dungeon/rooms/common/GatheringRoom.h"

namespace qv {

/// A dig with up to four metal rocks, no two alike.
class MiningRoomController : public GatheringRoom {
public:
    Task Init();
};

} // namespace qv
