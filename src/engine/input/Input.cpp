/*
 * Plays back queued finger actions and passes them to handlers in the scene. BeginPress picks up
 * to three targets, for press, click and drag; MovePress feeds them and may turn the click into a
 * drag; EndPress empties them and decides on the click. The targets are not looked for again while
 * the finger moves.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/async/Failures.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"

#include <utility>

namespace qv {
namespace {

constexpr float DRAG_THRESHOLD = 16;

// Only the topmost hit is asked, and one non-interactive object among it and its parents silences
// it, without falling through to what lies below.
template <class Handler> Component* HandlerAbove(const std::vector<Object*>& hits)
{
    if (hits.empty())
        return nullptr;
    for (const Object* object = hits.front(); object; object = object->Parent())
        if (!object->interactive)
            return nullptr;
    return dynamic_cast<Component*>(hits.front()->GetInParents<Handler>());
}

template <class Handler, class... Args>
void Call(const Handle<Component>& target, void (Handler::*method)(Args...), std::type_identity_t<Args>... args)
{
    if (target)
        Failures::Contain([&] { (dynamic_cast<Handler&>(*target).*method)(args...); });
}

} // namespace

Input& Input::Current()
{
    return Engine::Current().input;
}

std::vector<Object*> Input::RaycastCanvas(Vec2 screenPoint)
{
    return DrawListBuilder::ObjectsUnder(Scene::Current(), screenPoint);
}

Object* Input::RaycastWorld(Vec2 screenPoint)
{
    const Vec2 point = Camera::Main().ScreenToWorld(screenPoint);
    // Compares priority first; the distance is negated so that nearer ranks higher: -1 beats -3.
    const auto rank = [point](const Collider* collider) {
        return std::pair(collider->tapPriority, -glm::distance(collider->Bounds().Center(), point));
    };
    const Collider* best = nullptr;
    for (const Collider* collider : FindAll<Collider>())
        if (collider->IsActiveInHierarchy() && collider->Owner().Get<TapHandler>() && collider->Contains(point) &&
            (!best || rank(collider) > rank(best)))
            best = collider;
    return best ? &best->Owner() : nullptr;
}

void Input::Dispatch()
{
    typedText = std::exchange(queuedText, {});
    // The queue is emptied before the loop, so actions that a handler adds wait for the next
    // Dispatch.
    for (const auto& [action, point] : std::exchange(queue, {})) {
        switch (action) {
        case Action::press: BeginPress(point); break;
        case Action::move: MovePress(point); break;
        // The last movement goes first, as it may still start a drag and so cancel the click.
        case Action::release:
            MovePress(point);
            EndPress(true);
            break;
        case Action::abandon: EndPress(false); break;
        }
    }
}

void Input::BeginPress(Vec2 point)
{
    // Ends a press that was never released, without a click; with none under way it calls nothing.
    EndPress(false);
    position = pressPosition = point;
    if (!Rect{Vec2(0), CanvasSize()}.Contains(point))
        return;

    const auto hits = RaycastCanvas(point);
    pressTarget = HandlerAbove<PressHandler>(hits);
    clickTarget = HandlerAbove<ClickHandler>(hits);
    dragTarget = HandlerAbove<DragHandler>(hits);

    if (const Object* tapped = RaycastWorld(point))
        Failures::Contain([tapped] { tapped->Get<TapHandler>()->OnTap(); });
    Call(pressTarget, &PressHandler::OnPointerDown, {point, Vec2(0)});
    Call(clickTarget, &ClickHandler::OnHeldChanged, true);
}

void Input::MovePress(Vec2 point)
{
    if (point == position)
        return;
    PointerEvent event{point, point - position};
    position = point;
    Call(pressTarget, &PressHandler::OnPointerMove, event);

    if (dragTarget && !dragging && glm::distance(point, pressPosition) >= DRAG_THRESHOLD) {
        dragging = true;
        // The first drag covers the whole way from the press: moves from 0 to 10 and then to 20
        // report 20, not 10.
        event.delta = point - pressPosition;
        Call(std::exchange(clickTarget, nullptr), &ClickHandler::OnHeldChanged, false);
    }
    if (dragging)
        Call(dragTarget, &DragHandler::OnDrag, event);
}

void Input::EndPress(bool mayClick)
{
    const PointerEvent event{position, Vec2(0)};
    const auto clicked = std::exchange(clickTarget, nullptr);
    const auto dragged = std::exchange(dragTarget, nullptr);
    Call(clicked, &ClickHandler::OnHeldChanged, false);
    Call(std::exchange(pressTarget, nullptr), &PressHandler::OnPointerUp, event);
    if (std::exchange(dragging, false))
        Call(dragged, &DragHandler::OnEndDrag, event);
    // The canvas is searched again after the handlers above have run, and the finger must lift
    // over the same handler. Testing clicked first keeps two nulls from matching.
    if (mayClick && clicked && clicked.Get() == HandlerAbove<ClickHandler>(RaycastCanvas(position)))
        Call(clicked, &ClickHandler::OnClick);
}

} // namespace qv
