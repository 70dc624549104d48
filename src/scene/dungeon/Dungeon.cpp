/*
 * Sets up the managers of the dungeon and its rooms, the backdrops that rooms can have, and the
 * template for doors. The backdrops are made once and hidden, while a door is built in full at
 * each call of its template. BuildDungeon stores both managers in the game manager, from which
 * later builders take them.
 */
#include "game/dungeon/DoorController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

/// A backdrop reaches further down than up, for the path along which the hero walks in.
constexpr Vec2 BACKDROP_CENTER{0, -4};
/// Takes in the arch of the door and a little of the floor before it.
constexpr Vec2 DOOR_TAP_SIZE{2.3f, 2.6f};

void AddBackdrops(RoomsManager& rooms)
{
    Object& looks = rooms.roomContainer->AddChild("looks");
    // One name serves for the object and for the picture below rooms/, so a new look needs a
    // picture of exactly that name.
    const auto add = [&looks](const std::string& name) -> Object& {
        SpriteRenderer& look = AddSprite(looks, name, "rooms/" + name, BACKDROP_CENTER, SortingOrders::BACKDROP);
        AddBackdropSides(look);
        // The looks all lie in the same place, so they start hidden and one can be shown by
        // itself.
        look.Owner().SetActive(false);
        return look.Owner();
    };
    rooms.defaultLook = add("defaultLook");
    rooms.greenLandsLook = add("greenLandsLook");
    rooms.snowLook = add("snowLook");
    rooms.snowMountainLook = add("snowMountainLook");
    rooms.snowVillageLook = add("snowVillageLook");
    rooms.desertLook = add("desertLook");
    rooms.desertMountainLook = add("desertMountainLook");
    rooms.swampLook = add("swampLook");
    rooms.volcanoLook = add("volcanoLook");
    rooms.volcanoP2Look = add("volcanoP2Look");
    rooms.volcanoFinalBossLook = add("volcanoFinalBossLook");
    rooms.interiorLook1 = add("interiorLook1");
    rooms.interiorLook2 = add("interiorLook2");
    rooms.interiorLook3 = add("interiorLook3");
    rooms.interiorLook4 = add("interiorLook4");
}

void AddDoorFrames(DoorController& door)
{
    // The frames lie on top of one another and are left active here, unlike the backdrops, so the
    // choice between them is left to the door's controller.
    const auto add = [&door](std::string name, std::string_view picture) -> Object& {
        return AddSprite(door.Owner(), std::move(name), picture, Vec2(0), SortingOrders::GROUND).Owner();
    };
    door.defaultLook = add("defaultLook", "doors/frameDefault");
    door.greenLandsLook = add("greenLandsLook", "doors/frameGreenLands");
    door.snowLook = add("snowLook", "doors/frameSnow");
    door.desertLook = add("desertLook", "doors/frameDesert");
    door.swampLook = add("swampLook", "doors/frameSwamp");
    door.volcanoLook = add("volcanoLook", "doors/frameVolcano");
}

void AddDoorIcon(DoorController& door)
{
    // These sprites are only stored on the door. A single renderer, added below, shows the icon
    // and starts with the mystery one.
    door.iconCombat = Sprite("doors/combat");
    door.iconFirecamp = Sprite("doors/firecamp");
    door.iconBlacksmith = Sprite("doors/blacksmith");
    door.iconShop = Sprite("doors/shop");
    door.iconTreasure = Sprite("doors/treasure");
    door.iconPowerSeller = Sprite("doors/powerSeller");
    door.iconBoss = Sprite("doors/boss");
    door.iconMystery = Sprite("doors/mystery");
    door.iconDevilWheel = Sprite("doors/devilWheel");
    door.iconMining = Sprite("doors/mining");
    door.iconSkip = Sprite("doors/skip");
    door.iconHerbs = Sprite("doors/herbs");
    door.iconFishing = Sprite("doors/fishing");
    door.iconTrader = Sprite("doors/trader");
    // Any higher and the top of a short screen would cut it off during a fight.
    door.iconSpriteRenderer = AddSprite(door.Owner(), "icon", "doors/mystery", {0, 0.25f}, SortingOrders::DECORATION);
    door.iconSpriteRenderer->Owner().scale = Vec2(1.25f);
}

Object& AddDoorPrice(Object& door)
{
    Object& price = door.AddChild("goldPrice", {0, -1.05f});
    // The number sits left of the door's middle and the coin right of it, at nearly the same
    // distance, so that the pair looks centred.
    AddWorldLabel(price, "price", {-0.3f, 0}, {80, 64}, {50, Palette::GOLD});
    AddSprite(price, "coin", "ui/gold", {0.35f, 0}, SortingOrders::OVERLAY).Owner().scale = Vec2(0.7f);
    return price;
}

DoorController& AddDoor(Object& parent)
{
    auto& door = parent.AddChild("door", {0, DoorController::HEIGHT}).Add<DoorController>();
    // Centred 0.25 above the door's origin and 2.6 high, it reaches from -1.05 to 1.55, so its
    // lower edge is level with the middle of the price.
    door.Owner().Add<Collider>(DOOR_TAP_SIZE, Vec2(0, 0.25f));
    AddDoorFrames(door);
    door.doorSpriteRenderer = AddSprite(door.Owner(), "leaf", "doors/leafClosed", {0, -0.125f}, SortingOrders::GROUND);
    // Read back from the renderer, so that the closed picture is named in one place only.
    door.doorClose = door.doorSpriteRenderer->sprite;
    door.doorOpen = Sprite("doors/leafOpen");
    AddDoorIcon(door);
    door.goldPrice = AddDoorPrice(door.Owner());
    return door;
}

} // namespace

void BuildDungeon(const Stage& stage)
{
    stage.game.dungeonManager = stage.systems.AddChild("dungeonManager").Add<DungeonManager>();
    auto& rooms = stage.systems.AddChild("roomsManager").Add<RoomsManager>();
    stage.game.roomsManager = rooms;
    // Must be set before AddBackdrops, which dereferences it to hang the looks there.
    rooms.roomContainer = stage.roomContainer;
    AddBackdrops(rooms);
    // No door is made yet. Each call of this template adds one to the parent it is given, at the
    // fixed height of doors.
    stage.ressources.door = AddDoor;
}

} // namespace qv
