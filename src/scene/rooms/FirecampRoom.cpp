/*
 * Lays out a camp around a flickering fire and ties it to its controller. The room object itself
 * carries the controller and the tap collider, and the tap hint reads the controller's flag.
 */
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/FirecampController.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

// The order follows Region, as a picture is picked by the region's index.
constexpr RegionalPictures TENT{"props/tent", "props/tentSnow", "props/tentSwamp", "props/tentDesert",
                                "props/tentVolcano"};

} // namespace

void BuildFirecampRoom(const Stage& stage)
{
    Object& room = stage.roomContainer.AddChild("firecamp", {0.2f, 0.6f});
    auto& firecamp = room.Add<FirecampController>();
    stage.game.roomsManager->firecamp = firecamp;

    SpriteRenderer& glow = AddSprite(room, "glow", "ui/glow", {0, -0.2f}, SortingOrders::GROUND);
    glow.color = Palette::GOLD.WithAlpha(0.5f);
    glow.Owner().scale = Vec2(2);

    SpriteRenderer& fire = AddProp(room, "fire", "props/campfire");
    const AnimationClip flicker{.seconds = 0.4f, .frames = {fire.sprite, fire.sprite.Frame("flicker")}};
    fire.Owner().Add<Animator>(MakeAnimatorController({flicker}));
    // The collider takes its size from the fire's picture but sits on the room, where the
    // controller is.
    AddTapCollider(room, fire.sprite);
    AddTapHint(room, {0, 1.3f}, [&firecamp] { return !firecamp.firecampUsed; });

    AddRegionalProp(room, stage.game, "tent", TENT, {2.3f, 0.7f});
    AddSprite(room, "bedroll", "props/bedroll", {2.1f, -1.6f}, SortingOrders::DECORATION);
    AddProp(room, "pack", "props/travelPack", {-2.1f, 0.2f});
    AddProp(room, "crates", "props/crates", {-3.1f, -2.6f});
}

} // namespace qv
