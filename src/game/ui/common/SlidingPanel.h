#pragma once

#include "game/core/GameComponent.h"

namespace qv {

/// A dialog or panel that waits off the screen and slides in. Its controls are dead from the moment it
/// starts to leave, and clearing the interface parks it.
class SlidingPanel : public GameComponent {
public:
    /// A local position that follows the shape of the screen: `share` of the screen's width and of the
    /// canvas's height, plus `offset`.
    struct Place {
        Vec2 share{0};
        Vec2 offset{0};
    };
    struct Motion {
        Place parked{};
        Place shown{};
        float seconds = 0.2f;
        /// Opening sets `blockingPanelOpen` and closing clears it.
        bool blocksRoom = false;
    };

    static const Motion ROOM_DIALOG;
    static const Motion BOTTOM_PANEL;

    explicit SlidingPanel(const Motion& _motion) : motion(_motion) {}

    void Open();
    void Close();
    /// Leaves like `Close`, but the room stays blocked.
    void SlideOut();
    /// Jumps off the screen.
    void Park();
    bool IsOpen() const { return isOpen; }
    /// The local position that it rests at, or is on its way to.
    Vec2 Destination() const;

private:
    void OnCreated() override { Park(); }
    void Update() override;
    void SetOpen(bool open);

    Motion motion;
    bool isOpen = false;
    Vec2 destination{0};
};

} // namespace qv
