#pragma once

#include "engine/async/Task.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

/// The camp fire restores all health, once per visit.
class FirecampController : public GameComponent, public TapHandler {
public:
    /// The rooms manager clears it when it sets the room up.
    bool firecampUsed = false;

    Task UseFirecamp();

private:
    void OnTap() override;
    Task Sleep();

    bool isUsing = false;
};

} // namespace qv
