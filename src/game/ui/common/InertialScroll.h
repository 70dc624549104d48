#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

namespace qv {

/// Scrolls an object up and down with the finger, between two heights, and lets it glide on after a fling.
class InertialScroll : public Component, public PressHandler, public DragHandler {
public:
    explicit InertialScroll(Object& _content) : content(_content) {}

    /// Nothing moves when `highest` is not above `lowest`.
    float lowest = 0;
    float highest = 0;
    float smoothTime = 0.1f;

private:
    void OnPointerDown(const PointerEvent&) override { underInertia = false; }
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void Update() override;
    bool CanMove() const { return highest > lowest; }

    Handle<Object> content;
    float previousDragPos = 0;
    double previousDragPosTime = 0;
    float velocity = 0;
    float dragInertia = 0;
    bool underInertia = false;
};

} // namespace qv
