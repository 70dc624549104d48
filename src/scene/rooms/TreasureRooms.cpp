/*
 * Builds the treasure and boss rooms directly, but for chests, herbs and rocks it stores functions
 * that make a new one under a given parent when they are called. The herb and mining rooms
 * therefore start as bare objects with a controller. Each thing made this way has its own
 * controller, to which its tap handler and hint refer, so several can stand side by side.
 */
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
#include "scene/ui/hud/PanelDock.h"

namespace qv {
namespace {

// Has the form of a stored maker: it takes the parent and returns the new controller. The chest is
// assigned before the tap handler is attached, as that step reads the field.
TreasureController& AddChest(Object& parent)
{
    auto& treasure = parent.AddChild("treasure").Add<TreasureController>();
    treasure.chest = AddProp(treasure.Owner(), "chest", "props/chest");
    MakeTappable(*treasure.chest, [&treasure] { treasure.OnChestTapped(); });
    AddTapHint(treasure.Owner(), {0, 1}, [&treasure] { return !treasure.opened; });
    treasure.smoke = AddSmoke(treasure.Owner());
    return treasure;
}

/// Something to gather, in the dress of the region where the room is made. Every picture is looked up here, so that
/// a missing one stops the game at its start rather than in the room.
template <class Kind>
void Define(Template<Kind>& field, const GameManager& game, const std::string& name, const RegionalPictures& pictures)
{
    for (const std::string_view picture : pictures)
        (void)Sprite(picture);
    // The function outlives this call, so it copies the name and the pictures, which may be
    // temporaries of the caller, and keeps a reference to the game alone. PictureHere runs inside
    // it, so a bush made later gets the picture of the region at that time.
    field = [&game, name, pictures](Object& parent) -> Kind& {
        Kind& breakable = parent.AddChild(name).Add<Kind>();
        breakable.prop = AddProp(breakable.Owner(), name, PictureHere(game, pictures));
        MakeTappable(*breakable.prop, [&breakable] { breakable.OnPropTapped(); });
        AddTapHint(breakable.Owner(), {0, 0.75f}, [&breakable] { return !breakable.isBroke; });
        breakable.smoke = AddSmoke(breakable.Owner());
        return breakable;
    };
}

constexpr RegionalPictures ROUND_HERBS{"props/herbsBush1", "props/herbsBush1Snow", "props/herbsBush1Swamp",
                                       "props/herbsBush1Desert", "props/herbsBush1Volcano"};
constexpr RegionalPictures FANNED_HERBS{"props/herbsBush2", "props/herbsBush2Snow", "props/herbsBush2Swamp",
                                        "props/herbsBush2Desert", "props/herbsBush2Volcano"};

/// Bare rock suits every region but the snow.
constexpr RegionalPictures UnderSnow(std::string_view bare, std::string_view snowy)
{
    // For metalRock1 this gives props/metalRock1 in all places but the snow's, which holds
    // props/metalRock1Snow. The region's value is the index, so the lists above have to keep that
    // order.
    RegionalPictures pictures = Everywhere(bare);
    pictures[static_cast<std::size_t>(Region::snow)] = snowy;
    return pictures;
}

} // namespace

void BuildChest(const Stage& stage)
{
    // No chest is made here; the function itself is stored.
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
        // The left crates are flipped and the right ones are not, so the two sides mirror each
        // other.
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
    // The number goes up with each place, so the five places take bonePile1 to bonePile5, and a
    // sixth would need a picture of its own.
    for (int number = 1; const Vec2 at : places)
        AddSprite(*room.bonePiles, "bones", "props/bonePile" + std::to_string(number++), at, SortingOrders::DECORATION);

    // Over the boss's head, which comes down with the room on a taller screen.
    const Bar bar =
        AddBar(AddPanelDock(stage.hud, "bossBarDock"), "bossHealthBar", {{16, 128}, {600, 52}}, Color::Rgb(0xc45ae0));
    AddImage(bar.trough, "skull", "ui/skull", {{-10, 0}, {80, 80}, Anchor::LEFT});
    // The bar hangs on the HUD and not on the room, so the controller needs its own hold on it.
    // The trough is the parent of the skull and takes it along when switched, while the fill is
    // kept apart to show the health.
    room.bossHealthBar = bar.trough;
    room.bossHealthBarGUISprite = bar.fill;
}

void BuildGatheringRooms(const Stage& stage)
{
    stage.game.roomsManager->herbsRoom = stage.roomContainer.AddChild("herbsRoom").Add<HerbsRoomController>();
    stage.game.roomsManager->miningRoom = stage.roomContainer.AddChild("miningRoom").Add<MiningRoomController>();
    Define(stage.ressources.herbsBush1, stage.game, "herbsBush1", ROUND_HERBS);
    Define(stage.ressources.herbsBush2, stage.game, "herbsBush2", FANNED_HERBS);
    Define(stage.ressources.metalRock1, stage.game, "metalRock1",
           UnderSnow("props/metalRock1", "props/metalRock1Snow"));
    Define(stage.ressources.metalRock2, stage.game, "metalRock2",
           UnderSnow("props/metalRock2", "props/metalRock2Snow"));
    Define(stage.ressources.metalRock3, stage.game, "metalRock3",
           UnderSnow("props/metalRock3", "props/metalRock3Snow"));
    Define(stage.ressources.metalRock4, stage.game, "metalRock4",
           UnderSnow("props/metalRock4", "props/metalRock4Snow"));
}

} // namespace qv
