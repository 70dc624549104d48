#pragma once

#include "engine/scene/Object.h"

namespace qv {

class AudioManager;
class GameManager;
class PlayerController;
class Save;

/// A component that knows the hub, with short ways to what is most often wanted from it.
class GameComponent : public Component {
protected:
    GameComponent();

    PlayerController& Hero() const;
    AudioManager& Audio() const;
    Save& Saved() const;

    Handle<GameManager> gameManager;
};

} // namespace qv
