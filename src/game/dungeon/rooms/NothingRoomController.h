#pragma once

#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"
#include "game/dungeon/rooms/common/Chatter.h"

namespace qv {

/// A fellow who has nothing to offer but consolation.
class NothingRoomController : public GameComponent, public TapHandler {
public:
    void Init() { chatter.Restart(); }
    void SpeakToSeller() { chatter.Speak(*gameManager, WorldPosition() + REFUSAL_RISE); }

private:
    void OnTap() override;

    Chatter chatter{{"no-luck", "next-time", "sorry"}};
};

} // namespace qv
