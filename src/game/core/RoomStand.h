#pragma once

#include "game/core/Constants.h"
#include "game/core/TallScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

/// Holds the room container, which slides between its heights of chill and combat mode, and lowers it on a
/// screen taller than the shortest: in a fight as far as the bottom panels, at rest no further than the top of
/// its backdrop allows. Between the two heights the drop follows the container, so a slide stays one straight
/// motion. It is placed before the frame's tweens move the container, which puts it at most one frame's step
/// behind during a slide. It follows the screen when the window changes shape.
/// The container is its only child.
class RoomStand : public Component {
private:
    void Update() override
    {
        const std::vector<Object*> held = Owner().Children();
        if (held.empty())
            return;
        const Object* rooms = held.front();
        constexpr float CHILL = Constants::ROOM_POS_CHILL;
        constexpr float COMBAT = Constants::ROOM_POS_COMBAT;
        const float height = CanvasSize().y;
        const float towardsCombat = std::clamp((rooms->position.y - CHILL) / (COMBAT - CHILL), 0.0f, 1.0f);
        Owner().position.y =
            -std::lerp(TallScreen::RoomDrop(CHILL, height), TallScreen::RoomDrop(COMBAT, height), towardsCombat);
    }
};

} // namespace qv
