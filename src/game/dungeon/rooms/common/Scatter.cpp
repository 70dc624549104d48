/*
 * Finds places by trial and error. `FindFreePlace` moves an object to drawn positions until the
 * caller's overlap test passes. `RandomPlaceIn` and `OverlapsAny` can serve as the two functions
 * of a `Scatter`, and `AddDecoration` builds an object with the collider that the search needs.
 */
#include "game/dungeon/rooms/common/Scatter.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/dungeon/SortingOrders.h"

#include <algorithm>

namespace qv {

TaskOf<bool> FindFreePlace(Handle<Object> object, Scatter scatter)
{
    const Handle<Collider> collider = object->GetInChildren<Collider>();
    collider->isTrigger = true;
    // Out of sight while it hops about: a summoned enemy is placed in the middle of a fight.
    object->alpha = 0;
    for (int attempt = 0; attempt < scatter.tries; ++attempt) {
        object->position = scatter.drawPlace();
        co_await Delay(1ms);
        // The wait hands control back to the game, which may destroy the object, so this is
        // checked before the collider is used again.
        if (!object || object->IsDestroyed())
            co_return false;
        if (!scatter.overlaps(*collider)) {
            object->alpha = 1;
            co_return true;
        }
    }
    object->Destroy();
    co_return false;
}

bool OverlapsAny(const Collider& collider, const std::vector<Handle<Object>>& others)
{
    return std::ranges::any_of(others, [&collider](const Handle<Object>& other) {
        // Handles that no longer hold an object are skipped.
        return other && collider.Bounds().Intersects(other->GetInChildren<Collider>()->Bounds());
    });
}

Vec2 RandomPlaceIn(const Rect& area, Vec2 size)
{
    // Half the size is kept free on each side: something 1 wide in an area from -3.7 to 3.7 gets
    // an x from -3.2 to 3.2. The size must not exceed the area.
    const Vec2 low = area.min + size / 2.0f;
    const Vec2 high = area.max - size / 2.0f;
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
}

Collider& AddDecoration(Object& parent, int number, Sprite sprite)
{
    Object& decoration = parent.AddChild("deco" + std::to_string(number));
    decoration.Add<SpriteRenderer>(sprite, SortingOrders::DECORATION);
    return decoration.Add<Collider>(sprite.WorldSize());
}

} // namespace qv
