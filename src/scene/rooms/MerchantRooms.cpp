/*
 * Builds the shop and the stall of the seller of powers. Both start from a hosted room, which
 * yields the controller and a floor for the props, and both register the controller with the rooms
 * manager. The shop also gets a life potion with a controller and dialog of its own, linked to the
 * shop through one field.
 */
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/LifePotionController.h"
#include "game/dungeon/rooms/PowersSellerContoller.h"
#include "game/dungeon/rooms/ShopRoomController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/common/ShownWhile.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

void AddLifePotion(const Stage& stage, ShopRoomController& shop, Object& floor)
{
    Object& table = AddProp(floor, "potionTable", "props/table", {-3.12f, -1.39f}).Owner();
    SpriteRenderer& bottle = AddSprite(table, "lifePotion", "props/potionFull", {0, 0.62f}, SortingOrders::FIGURE);
    // The area sits lower than the picture, from 0.7 above the bottle's centre to 1.2 below it, so
    // that a tap on the table under it counts as well.
    bottle.Owner().Add<Collider>(Vec2(1.4f, 1.9f), Vec2(0, -0.25f));
    auto& potion = bottle.Owner().Add<LifePotionController>();
    shop.lifePotion = potion;
    potion.potionFull = bottle.sprite;
    potion.potionEmpty = Sprite("props/potionEmpty");

    const RoomDialog dialog =
        AddRoomDialog(stage, "potionDialog", "props/potionFull", 140, [&potion] { potion.CloseDialog(); });
    potion.dialog = dialog.slider;
    potion.dialogText = dialog.speech;
    potion.buyButtonText = LabelOf(AddButton(dialog.body, "buyButton", {{0, 0}, {560, 136}}, {"", ButtonColor::gold},
                                             [&potion] { potion.ClickOnBuy(); }));
    // The label's parent is the button's face, and the coin goes there so that it moves with the
    // button. The condition sits on the face and not on the coin it hides; a price of 0 shows no
    // coin.
    Object& face = *potion.buyButtonText->Owner().Parent();
    Object& coin = AddImage(face, "coin", "ui/gold", {{-76, 6}, {72, 72}, Anchor::RIGHT}).Owner();
    face.Add<ShownWhile>(coin, [&potion] { return potion.price > 0; });
}

} // namespace

void BuildShopRoom(const Stage& stage)
{
    const auto [shop, floor] =
        AddHostedRoom<ShopRoomController>(stage.roomContainer, "shopRoom", "shopkeeper", {0.3f, 1.3f});
    stage.game.roomsManager->shopRoom = shop;
    AddSprite(floor, "rug", "props/rug", {0.3f, 0.2f}, SortingOrders::GROUND);
    AddProp(floor, "shelf", "props/shopShelf", {0.3f, 2.3f});
    AddProp(floor, "counter", "props/shopCounter", {0.3f, 0.35f});
    shop.emptyTable = AddProp(floor, "emptyTable", "props/table", {3.12f, -1.39f}).Owner();
    shop.adGuy = AddRoomOffer(floor, {1.8f, -2.8f});
    AddLifePotion(stage, shop, floor);
}

void BuildPowersSellerRoom(const Stage& stage)
{
    const auto [seller, floor] =
        AddHostedRoom<PowersSellerContoller>(stage.roomContainer, "powersSeller", "powersSeller", {1.6f, 0.3f});
    stage.game.roomsManager->powersSeller = seller;
    AddSprite(floor, "rug", "props/rug", {1.7f, -0.3f}, SortingOrders::GROUND);
    AddProp(floor, "stall", "props/arcaneStall", {2.3f, 1.8f});
    AddProp(floor, "cauldron", "props/cauldron", {3.1f, -1.1f});
    seller.adGuy = AddRoomOffer(floor, {1.9f, -2.8f});
}

} // namespace qv
