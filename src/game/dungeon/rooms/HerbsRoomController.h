#pragma once

#include "game/dungeon/rooms/common/GatheringRoom.h"

namespace qv {

/// A clearing with four to six herb bushes.
class HerbsRoomController : public GatheringRoom {
public:
    Task Init();
};

} // namespace qv
