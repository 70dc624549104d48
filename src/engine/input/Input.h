#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

namespace qv {

/// The one finger. The platform queues what it does; the next frame hands that to the handlers.
class Input {
public:
    static Input& Current();

    void Press(Vec2 screenPoint) { queue.push_back({Action::press, screenPoint}); }
    void Move(Vec2 screenPoint) { queue.push_back({Action::move, screenPoint}); }
    void Release(Vec2 screenPoint) { queue.push_back({Action::release, screenPoint}); }
    /// Ends the press where it is, without a click.
    void Abandon() { queue.push_back({Action::abandon, Vec2(0)}); }
    /// Queues typed characters; '\b' is the backspace key.
    void Type(std::string_view characters) { queuedText += characters; }

    Vec2 PointerPosition() const { return position; }
    /// What was typed for this frame.
    const std::string& TypedText() const { return typedText; }

    /// The objects of the canvas that catch the pointer at a screen point, topmost first.
    static std::vector<Object*> RaycastCanvas(Vec2 screenPoint);
    /// The object of the world that a tap at a screen point goes to, or none.
    static Object* RaycastWorld(Vec2 screenPoint);

private:
    friend class Engine;

    enum class Action { press, move, release, abandon };
    struct Queued {
        Action action;
        Vec2 point;
    };

    void Dispatch();
    void BeginPress(Vec2 point);
    void MovePress(Vec2 point);
    void EndPress(bool mayClick);

    std::vector<Queued> queue;
    std::string queuedText;
    std::string typedText;
    Vec2 position{0};
    Vec2 pressPosition{0};
    bool dragging = false;
    Handle<Component> pressTarget;
    Handle<Component> clickTarget;
    Handle<Component> dragTarget;
};

} // namespace qv
