/*
 * Finds where a finger could tap an object by trying points and asking the input raycasts what
 * each would hit. FindTapPoint decides between canvas and world. Search then walks the object and
 * its active children, lays a grid of points over the visible area of each, and returns the first
 * point that GetsCanvasTap or GetsWorldTap accepts.
 */
#include "harness/Reach.h"

#include "engine/draw/Drawable.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"

#include <algorithm>

namespace qv {
namespace {

/// A veil on the canvas that is denser than this keeps a player from trying the world behind it.
constexpr float VEIL_ALPHA = 0.3f;

bool IsWithin(const Object* object, const Object& ancestor)
{
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

// The end of the parent chain counts as interactive, so a single object that is switched off makes
// everything below it deaf.
bool IsInteractive(const Object* object)
{
    return !object || (object->interactive && IsInteractive(object->Parent()));
}

template <class Handler> const Object* ReceiverAbove(const Object* object)
{
    return !object || object->Get<Handler>() ? object : ReceiverAbove<Handler>(object->Parent());
}

bool GetsCanvasTap(const Object& object, Vec2 point)
{
    const auto hits = Input::RaycastCanvas(point);
    // Only the front hit counts: if it is not interactive, it blocks the tap instead of passing it
    // to what lies behind.
    if (hits.empty() || !IsInteractive(hits.front()))
        return false;
    const Object* clicked = ReceiverAbove<ClickHandler>(hits.front());
    const Object* pressed = ReceiverAbove<PressHandler>(hits.front());
    if (TakesTaps(object))
        return clicked == &object || pressed == &object;
    return (clicked || pressed) && (IsWithin(hits.front(), object) || IsWithin(&object, *hits.front()));
}

bool GetsWorldTap(const Object& object, Vec2 point)
{
    const Object* tapped = Input::RaycastWorld(point);
    if (TakesTaps(object) ? tapped != &object : !IsWithin(tapped, object))
        return false;
    // Canvas items over the point are judged one by one by their own alpha: 0.2 lets the tap
    // through, 0.5 does not.
    return std::ranges::none_of(Input::RaycastCanvas(point),
                                [](const Object* hit) { return hit->Get<Drawable>()->color.a > VEIL_ALPHA; });
}

/// Shares of a rectangle on a grid, from the middle outwards.
std::vector<Vec2> ProbePattern()
{
    // Nine by nine shares from -0.47 to 0.47, so that the outermost points stay just inside the
    // edges.
    constexpr int STEPS = 4;
    std::vector<Vec2> pattern;
    for (int y = -STEPS; y <= STEPS; ++y)
        for (int x = -STEPS; x <= STEPS; ++x)
            pattern.push_back(Vec2(x, y) * (0.47f / STEPS));
    std::ranges::stable_sort(pattern, {}, [](Vec2 offset) { return glm::length(offset); });
    return pattern;
}

// `object` stays the one that must get the tap, while `part` moves down the tree and supplies the
// areas to try.
std::optional<Vec2> Search(const Object& object, const Object& part, bool inWorld)
{
    static const std::vector<Vec2> PATTERN = ProbePattern();
    std::vector<Rect> areas;
    if (inWorld) {
        for (const Collider* collider : part.GetAll<Collider>())
            areas.push_back(Camera::Main().View().BoundsOf(collider->Bounds()));
    } else if (&part == &object || std::ranges::any_of(part.GetAll<Drawable>(), &Drawable::catchesPointer)) {
        areas.push_back(part.WorldRect());
    }

    for (const Rect& whole : areas) {
        // Probing starts at the middle of the visible part: an area from x = -100 to 100 is cut to
        // 0 to 100 and first tried at 50.
        const Rect area = whole.Intersection({Vec2(0), CanvasSize()});
        if (area.Size().x <= 0 || area.Size().y <= 0)
            continue;
        for (const Vec2 offset : PATTERN) {
            const Vec2 point = area.Center() + offset * area.Size();
            if (inWorld ? GetsWorldTap(object, point) : GetsCanvasTap(object, point))
                return point;
        }
    }
    for (const Object* child : part.Children())
        if (const auto point = child->IsActive() ? Search(object, *child, inWorld) : std::nullopt)
            return point;
    return std::nullopt;
}

void CollectShown(Object& object, std::vector<Object*>& shown)
{
    // An inactive object ends its branch, so nothing below it is visited.
    if (!object.IsActiveInHierarchy())
        return;
    shown.push_back(&object);
    for (Object* child : object.Children())
        CollectShown(*child, shown);
}

} // namespace

bool TakesTaps(const Object& object)
{
    return object.Get<ClickHandler>() || object.Get<PressHandler>() || object.Get<TapHandler>();
}

std::optional<Vec2> FindTapPoint(const Object& object)
{
    if (!object.IsActiveInHierarchy())
        return std::nullopt;
    return Search(object, object, IsWithin(&object, Scene::Current().World()));
}

std::vector<Object*> ShownFrom(Object& root)
{
    std::vector<Object*> shown;
    CollectShown(root, shown);
    return shown;
}

} // namespace qv
