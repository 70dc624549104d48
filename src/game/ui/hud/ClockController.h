#pragma once

#include "game/core/GameComponent.h"

namespace qv {

class Text;

/// Shows the time of the run on the label of its object.
class ClockController : public GameComponent {
private:
    void Start() override;
    void Update() override;

    Handle<Text> clockText;
};

} // namespace qv
