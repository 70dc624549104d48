/*
 * Puts enemies, decoration and dropped resources into the room container. Enemies with a fixed
 * position are simply placed; the others, and all decoration, go through FindFreePlace with a
 * Scatter that says how to draw a place and what counts as an overlap. That search is awaited, so
 * the room can change while it runs. The drop methods share one template and return handles to
 * what they created.
 */
#include "engine/core/Lists.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ResourcePickups.h"
#include "game/dungeon/rooms/common/Scatter.h"

#include <array>

namespace qv {
namespace {

constexpr Rect ENEMY_AREA{{-3.3f, -1.5f}, {3.3f, 3.4f}};
constexpr float DECORATION_REACH = 3.6f;

// The collider under test belongs to an enemy that is already in the scene, so it has to be left
// out or it would always overlap itself. Each enemy needs a collider among its children, since the
// pointer is dereferenced untested.
bool OverlapsAnotherEnemy(const Collider& collider)
{
    return std::ranges::any_of(FindAll<EnemyController>(), [&collider](const EnemyController* enemy) {
        const Collider& other = *enemy->Owner().GetInChildren<Collider>();
        return &other != &collider &&
               (collider.Bounds().Intersects(other.Bounds()) || Utils::IsColliderInsideAnother(collider, other));
    });
}

// Creates nb pickups and starts all of them from the same pos. A count of zero or less gives an
// empty list.
template <class Pickup> std::vector<Handle<Pickup>> Drop(const Template<Pickup>& create, Object& room, int nb, Vec2 pos)
{
    std::vector<Handle<Pickup>> dropped;
    for (int i = 0; i < nb; ++i)
        dropped.emplace_back(create(room))->Init(pos);
    return dropped;
}

} // namespace

TaskOf<Handle<EnemyController>> RoomsManager::SpawnEnemy(EnemyWithPosition enemyWithPos)
{
    const EnemyTemplate& kind = *Enemies::catalog.at(enemyWithPos.catalogIndex);
    const Handle<EnemyController> enemy = gameManager->ressources->CreateEnemy(kind, *roomContainer);
    if (!enemyWithPos.randomPosition) {
        enemy->Owner().position = {enemyWithPos.posX, enemyWithPos.posY};
        co_return enemy;
    }
    // The size is copied into the lambda, so drawing a place doesn't depend on the sprite later.
    // It lets RandomPlaceIn take the enemy's extent into account.
    const Scatter scatter{
        .drawPlace = [size = kind.sprite.WorldSize()] { return RandomPlaceIn(ENEMY_AREA, size); },
        .overlaps = OverlapsAnotherEnemy,
    };
    const bool placed = co_await FindFreePlace(enemy->Owner(), scatter);
    // Callers get an empty handle when no free place was found and must test for it before use.
    co_return placed ? enemy : nullptr;
}

Task RoomsManager::AddRandomDecoration()
{
    RemoveAllDecoration();
    const Ressources& art = *gameManager->ressources;
    const std::array sprites{art.brokenBox, art.brokenBarrel, art.bonePile1, art.bonePile2,
                             art.bonePile3, art.bonePile4,    art.bonePile5, art.torch};

    // Gives 4 to 6 attempts; fewer pieces remain when some find no place.
    const int count = Random::Range(4, 7);
    for (int i = 0; i < count; ++i) {
        const Sprite sprite = Random::Pick(sprites);
        const Handle<Object> decoration = AddDecoration(*roomContainer, i, sprite).Owner();
        decoration->Get<SpriteRenderer>()->flipX = Random::Range(0.0f, 1.0f) > 0.5f;

        // They take turns along the right and the left wall.
        const Vec2 reach = DECORATION_REACH - sprite.WorldSize() / 2.0f;
        // The wall follows from the pieces listed, not from i, so a piece that found no place
        // doesn't use up its side's turn.
        const float x = Count(currentDecoration) % 2 == 0 ? reach.x : -reach.x;
        // The list is copied before the new piece is added to it. The piece is therefore not
        // tested against itself, and clearing the list during the search leaves the lambda's copy
        // intact.
        const Scatter scatter{
            .drawPlace = [x, reach] { return Vec2(x, Random::Range(-reach.y, reach.y)); },
            .overlaps = [placed =
                             currentDecoration](const Collider& collider) { return OverlapsAny(collider, placed); },
        };
        // Listed while it looks for its place, so that leaving the run meanwhile clears it away too.
        currentDecoration.push_back(decoration);
        const bool placed = co_await FindFreePlace(decoration, scatter);
        // Does nothing if the list was cleared during the wait, as erasing a missing handle has no
        // effect.
        if (!placed)
            std::erase(currentDecoration, decoration);
    }
}

std::vector<Handle<GoldCoinController>> RoomsManager::DropGolds(int nb, Vec2 pos)
{
    return Drop(gameManager->ressources->goldCoin, *roomContainer, nb, pos);
}

std::vector<Handle<MetalShardController>> RoomsManager::DropMetals(int nb, Vec2 pos)
{
    return Drop(gameManager->ressources->metalShard, *roomContainer, nb, pos);
}

std::vector<Handle<HerbController>> RoomsManager::DropHerbs(int nb, Vec2 pos)
{
    return Drop(gameManager->ressources->herb, *roomContainer, nb, pos);
}

std::vector<Handle<FishController>> RoomsManager::DropFishes(int nb, Vec2 pos)
{
    return Drop(gameManager->ressources->fish, *roomContainer, nb, pos);
}

} // namespace qv
