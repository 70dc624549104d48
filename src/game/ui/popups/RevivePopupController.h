#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class Button;
class Text;

/// The one offer of a run to bring the dead hero back to the start of the room.
class RevivePopupController : public GameComponent {
public:
    Handle<Button> yesButton;
    Handle<Button> noButton;
    Handle<Text> reviveMessage;

    void Init();
    Task Revive();
    void ClickOnNo();
};

} // namespace qv
