/*
 * Registers a template for each kind of pickup that can lie in a room, with its own picture and
 * scale.
 */
#include "game/dungeon/loot/ResourcePickups.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

template <class Pickup> void Define(Template<Pickup>& field, const std::string& name, float scale)
{
    // The sprite is made once, when the template is defined, and copied into it. The name gives
    // both the object and the picture: goldCoin uses props/goldCoin.
    field = [name, scale, sprite = Sprite("props/" + name)](Object& parent) -> Pickup& {
        Object& pickup = parent.AddChild(name);
        pickup.scale = Vec2(scale);
        pickup.Add<SpriteRenderer>(sprite, SortingOrders::LOOT);
        return pickup.Add<Pickup>();
    };
}

} // namespace

void BuildLoot(const Stage& stage)
{
    Define(stage.ressources.goldCoin, "goldCoin", 0.75f);
    Define(stage.ressources.metalShard, "metalShard", 0.85f);
    Define(stage.ressources.herb, "herb", 0.85f);
    Define(stage.ressources.fish, "fish", 0.9f);
    Define(stage.ressources.unlockScroll, "unlockScroll", 1.1f);
}

} // namespace qv
