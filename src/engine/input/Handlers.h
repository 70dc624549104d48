#pragma once

#include "engine/core/Geometry.h"

// What a component inherits to hear of the pointer. On the canvas, each kind of handler is looked for on
// the topmost object that catches the pointer and then upwards through its parents.

namespace qv {

struct PointerEvent {
    /// A screen point.
    Vec2 position{0};
    /// The movement since the previous event.
    Vec2 delta{0};
};

/// Follows a press that began on it until the finger lifts, wherever it goes.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*eventData*/) {}
    virtual void OnPointerMove(const PointerEvent& /*eventData*/) {}
    virtual void OnPointerUp(const PointerEvent& /*eventData*/) {}

protected:
    ~PressHandler() = default;
};

/// Hears of a press that begins and ends on it without turning into a drag.
class ClickHandler {
public:
    virtual void OnClick() = 0;
    virtual void OnHeldChanged(bool /*held*/) {}

protected:
    ~ClickHandler() = default;
};

/// Takes over a press once the finger has clearly moved.
class DragHandler {
public:
    virtual void OnDrag(const PointerEvent& eventData) = 0;
    virtual void OnEndDrag(const PointerEvent& /*eventData*/) {}

protected:
    ~DragHandler() = default;
};

/// In the world: hears of the finger coming down on a collider of its object, even through the canvas.
class TapHandler {
public:
    virtual void OnTap() = 0;

protected:
    ~TapHandler() = default;
};

} // namespace qv
