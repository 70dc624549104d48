#pragma once

#include "game/core/TallScreen.h"

namespace qv {

/// Holds the room container, which slides between its heights of chill and combat mode, lower on a
/// screen taller than the shortest. It follows the screen when the window changes shape.
class RoomStand : public Component {
private:
    void OnCreated() override { Place(); }
    void Update() override { Place(); }
    void Place() { Owner().position.y = -TallScreen::RoomDrop(CanvasSize().y); }
};

} // namespace qv
