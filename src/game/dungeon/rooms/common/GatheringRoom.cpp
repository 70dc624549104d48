/*
 * Scatters props and ornaments at random, one after another, and keeps those that found room in
 * `currentObj`. Both kinds go through `Place`, which tests every candidate position against that
 * list. What is placed first therefore narrows the space for what follows.
 */
#include "game/dungeon/rooms/common/GatheringRoom.h"

#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/common/Scatter.h"

namespace qv {
namespace {

constexpr Rect PROP_AREA{{-3.7f, -1.5f}, {3.7f, 3.7f}};
constexpr Rect DECORATION_AREA{{-3.7f, -3.7f}, {3.7f, 3.7f}};

} // namespace

TaskOf<bool> GatheringRoom::Place(Handle<Object> object, Rect area, int tries)
{
    const Vec2 size = object->GetInChildren<SpriteRenderer>()->sprite.WorldSize();
    const Scatter scatter{
        .tries = tries,
        .drawPlace = [area, size] { return RandomPlaceIn(area, size); },
        .overlaps = [this](const Collider& collider) { return OverlapsAny(collider, currentObj); },
    };
    const bool placed = co_await FindFreePlace(object, scatter);
    // Listed only after the search, because an object already in the list would overlap itself at
    // every try.
    if (placed)
        currentObj.push_back(object);
    co_return placed;
}

TaskOf<bool> GatheringRoom::PlaceProp(Handle<Object> prop)
{
    return Place(std::move(prop), PROP_AREA, 10);
}

Task GatheringRoom::AddRandomDecoration(std::vector<Sprite> sprites)
{
    const int count = Random::Range(6, 13);
    for (int i = 0; i < count; ++i) {
        Object& decoration = AddDecoration(Owner(), i, Random::Pick(sprites)).Owner();
        // Registered before the wait, so the room manager's list holds the ornament while it is
        // still looking for a place.
        gameManager->roomsManager->currentDecoration.emplace_back(decoration);
        co_await Place(decoration, DECORATION_AREA, 20);
    }
}

} // namespace qv
