#pragma once

#include "game/core/GameComponent.h"

namespace qv {

/// One chest, now and then two. Their contents are stored with the run; their number is not.
class TreasureRoomController : public GameComponent {
public:
    void Init();
};

} // namespace qv
