#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/dungeon/rooms/HerbsRoomController.h"
#include "game/dungeon/rooms/MiningRoomController.h"
#include "game/dungeon/rooms/TreasureRoomController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "scene/Builders.h"
#include "scene/kit/Gauges.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

TreasureController& AddChest(Object& parent)
{
    auto& treasure = parent.AddChild("treasure").Add<TreasureController>();
    treasure.chest = AddProp(treasure.Owner(), "chest", "props/chest");
    MakeTappable(*treasure.chest, [&treasure] { treasure.OnChestTapped(); });
    AddTapHint(treasure.Owner(), {0, 1}, [&treasure] { return !treasure.opened; });
    treasure.smoke = AddSmoke(treasure.Owner());
    return treasure;
}

template <class Kind> void Define(Template<Kind>& field, const std::string& name)
{
    field = [name, picture = Sprite("props/" + name)](Object& parent) -> Kind& {
        Kind& breakable = parent.AddChild(name).Add<Kind>();
        breakable.prop = AddProp(breakable.Owner(), name, picture.Name());
        MakeTappable(*breakable.prop, [&breakable] { breakable.OnPropTapped(); });
        AddTapHint(breakable.Owner(), {0, 0.75f}, [&breakable] { return !breakable.isBroke; });
        breakable.smoke = AddSmoke(breakable.Owner());
        return breakable;
    };
}

} // namespace

void BuildChest(const Stage& stage)
{
    stage.ressources.treasure = AddChest;
}

void BuildTreasureRoom(const Stage& stage)
{
    Object& room = stage.roomContainer.AddChild("treasureRoom");
    stage.game.roomsManager->treasureRoom = room.Add<TreasureRoomController>();
    AddSprite(room, "rug", "props/rug", {0, 0}, SortingOrders::GROUND);
    for (const float side : {-1.0f, 1.0f}) {
        AddProp(room, "torch", "props/torch", {side * 2.7f, 1.2f});
        AddProp(room, "torch", "props/torch", {side * 2.7f, -0.9f});
        AddProp(room, "crates", "props/crates", {side * 3, -2.9f}).flipX = side < 0;
    }
}

void BuildBossRoom(const Stage& stage)
{
    auto& room = stage.roomContainer.AddChild("bossRoom").Add<BossRoomController>();
    stage.game.roomsManager->bossRoom = room;
    room.adGuy = AddRoomOffer(room.Owner(), {2.4f, 0.6f});

    room.bonePiles = room.Owner().AddChild("bonePiles");
    const std::array places{Vec2(-3.1f, 2.9f), Vec2(3.1f, 2.6f), Vec2(-3.1f, 0), Vec2(3.1f, -1.6f), Vec2(-2.5f, -2)};
    for (int number = 1; const Vec2 at : places)
        AddSprite(*room.bonePiles, "bones", "props/bonePile" + std::to_string(number++), at, SortingOrders::DECORATION);

    const Bar bar = AddBar(stage.hud, "bossHealthBar", {{16, 128}, {600, 52}}, Color::Rgb(0xc45ae0));
    AddImage(bar.trough, "skull", "ui/skull", {{-10, 0}, {80, 80}, Anchor::LEFT});
    room.bossHealthBar = bar.trough;
    room.bossHealthBarGUISprite = bar.fill;
}

void BuildGatheringRooms(const Stage& stage)
{
    stage.game.roomsManager->herbsRoom = stage.roomContainer.AddChild("herbsRoom").Add<HerbsRoomController>();
    stage.game.roomsManager->miningRoom = stage.roomContainer.AddChild("miningRoom").Add<MiningRoomController>();
    Define(stage.ressources.herbsBush1, "herbsBush1");
    Define(stage.ressources.herbsBush2, "herbsBush2");
    Define(stage.ressources.metalRock1, "metalRock1");
    Define(stage.ressources.metalRock2, "metalRock2");
    Define(stage.ressources.metalRock3, "metalRock3");
    Define(stage.ressources.metalRock4, "metalRock4");
}

} // namespace qv
