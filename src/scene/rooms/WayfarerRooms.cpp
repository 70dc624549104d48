/*
 * Builds four rooms, each around one host: a trader, a blacksmith, an elf and a fellow without a
 * dialog. In each, the controller comes from the hosted room, is registered with the rooms manager
 * and gets a tap hint, and the props go on the floor. The first three also get a dialog whose
 * buttons call the controller. The trader's dialog holds two containers, a menu of goods and a
 * list of offers, and its buttons ask the controller to go from one to the other.
 */
#include "game/core/Utils.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/BlacksmithController.h"
#include "game/dungeon/rooms/NothingRoomController.h"
#include "game/dungeon/rooms/SkipRoomController.h"
#include "game/dungeon/rooms/TraderRoomController.h"
#include "game/ui/common/LocalizedText.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Gauges.h"
#include "scene/kit/Props.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr Vec2 ABOVE_THE_HEAD{0, 1.3f};
/// Any taller, and the dialog would cover the counters of what is being traded.
constexpr float TRADE_BODY_HEIGHT = 386;

// Reads tradeRessources for both the number of buttons and their icons, so the list has to be
// filled before this is called.
void AddTradeMenu(TraderRoomController& trader, Object& body)
{
    trader.menuContainer = AddBox(body, "menuContainer");
    for (int i = 0; i < Count(trader.tradeRessources); ++i) {
        const Sprite icon = trader.tradeRessources[i].sprite;
        // Two columns and two rows: i = 0 to 3 gives (-230, 100), (230, 100), (-230, -100), (230,
        // -100). A fifth would land on the third, so the layout is for four goods.
        const Vec2 at(i % 2 == 0 ? -230 : 230, i < 2 ? 100 : -100);
        AddIconButton(*trader.menuContainer, fmt::format("tradeMenuButton{}", i + 1), {at, {440, 180}}, icon.Name(),
                      [&trader, i] { trader.GoToTrading(i); });
    }
}

void AddTradeOffers(TraderRoomController& trader, Object& body)
{
    Object& offers = AddBox(body, "tradingContainer");
    trader.tradingContainer = offers;
    for (int row = 0; row < TraderRoomController::OFFER_COUNT; ++row) {
        // Row 0 is on top: the first three rows lie at 131, 0 and -131, and at 124 high they span
        // exactly the 386 of the body. They are moved 64 to the right to leave the left edge to
        // the back button.
        Object& well = AddImage(offers, "offer", "ui/panelInset", {{64, (1 - row) * 131}, {772, 124}}).Owner();
        trader.tradeQtyFrom[row] = AddLabel(well, "tradeQtyFrom", {{-330, 0}, {70, 90}}, {64});
        trader.tradeIconFrom[row] = AddIcon(well, "tradeIconFrom", {{-252, 0}, {88, 88}});
        AddImage(well, "arrow", "ui/arrowRight", {{-160, 0}, {60, 60}});
        trader.tradeQtyTo[row] = AddLabel(well, "tradeQtyTo", {{-85, 0}, {70, 90}}, {64});
        trader.tradeIconTo[row] = AddIcon(well, "tradeIconTo", {{-7, 0}, {88, 88}});
        AddButton(well, fmt::format("tradeButton{}", row + 1), {{220, 0}, {310, 106}}, {"trade", ButtonColor::gold},
                  [&trader, row] { trader.Trade(row); });
    }
    // Belongs to the offers container, so it comes and goes with the offers.
    AddIconButton(offers, "backToMenuButton", {{56, 0}, {112, 124}, Anchor::LEFT}, "ui/back",
                  [&trader] { trader.BackToMenu(); });
}

} // namespace

void BuildTraderRoom(const Stage& stage)
{
    const auto [trader, floor] =
        AddHostedRoom<TraderRoomController>(stage.roomContainer, "traderRoom", "trader", {0, 0.6f});
    stage.game.roomsManager->traderRoom = trader;
    AddTapHint(trader.Owner(), ABOVE_THE_HEAD);
    AddSprite(floor, "rug", "props/rug", {0.3f, 0}, SortingOrders::GROUND);
    AddProp(floor, "cart", "props/traderCart", {2.3f, 1.1f});
    AddProp(floor, "crates", "props/crates", {2.9f, -1.5f});

    // Has to come before AddTradeMenu. The position in this list is also the index a menu button
    // passes to GoToTrading, so the order here is the order on the menu.
    trader.tradeRessources = {
        {TradeRessourceName::gold, Utils::ColorHex("F0DA77"), Sprite("ui/gold")},
        {TradeRessourceName::metalShard, Utils::ColorHex("D2D1D1"), Sprite("ui/metal")},
        {TradeRessourceName::fish, Utils::ColorHex("4FA0B4"), Sprite("ui/fish")},
        {TradeRessourceName::herb, Utils::ColorHex("69AF18"), Sprite("ui/herb")},
    };
    // The capture binds to the controller that the name trader stands for, not to the local pair,
    // so it still holds after this function has returned.
    const RoomDialog dialog = AddRoomDialog(stage, "traderDialog", "characters/trader", TRADE_BODY_HEIGHT,
                                            [&room = trader] { room.CloseDialog(); });
    trader.dialog = dialog.slider;
    dialog.speech.Owner().Add<LocalizedText>("trader-text");
    AddTradeMenu(trader, dialog.body);
    AddTradeOffers(trader, dialog.body);
}

void BuildBlacksmithRoom(const Stage& stage)
{
    const auto [smith, floor] =
        AddHostedRoom<BlacksmithController>(stage.roomContainer, "blacksmith", "blacksmith", {0.6f, 0.8f});
    stage.game.roomsManager->blacksmith = smith;
    AddTapHint(smith.Owner(), ABOVE_THE_HEAD);
    AddProp(floor, "anvil", "props/anvil", {1.5f, -0.5f});
    AddProp(floor, "forge", "props/forge", {2.6f, 1.8f});
    AddProp(floor, "rack", "props/shieldRack", {3, -1.9f});

    const RoomDialog dialog =
        AddRoomDialog(stage, "blacksmithDialog", "characters/blacksmith", 290, [&room = smith] { room.CloseDialog(); });
    smith.dialog = dialog.slider;
    smith.dialogText = dialog.speech;
    // Both buttons call the same method, with false here and true for the one that repairs all.
    // Their captions start empty and are the controller's to fill.
    smith.repairButtonText =
        LabelOf(AddButton(dialog.body, "repairButton", {{0, 76}, {860, 130}}, {"", ButtonColor::plum, "ui/armor"},
                          [&room = smith] { room.ClickOnRepairArmor(false); }));
    smith.repairAllButtonText =
        LabelOf(AddButton(dialog.body, "repairAllButton", {{0, -76}, {860, 130}}, {"", ButtonColor::gold, "ui/armor"},
                          [&room = smith] { room.ClickOnRepairArmor(true); }));
}

void BuildSkipRoom(const Stage& stage)
{
    const auto [elf, floor] = AddHostedRoom<SkipRoomController>(stage.roomContainer, "skipRoom", "elf", {-1.9f, 0.6f});
    stage.game.roomsManager->skipRoom = elf;
    AddTapHint(elf.Owner(), ABOVE_THE_HEAD);
    // The carpet is a separate object on the floor, handed to the controller so that it can be
    // moved without the rest of the room.
    elf.flyingCarpet = AddSprite(floor, "flyingCarpet", "world/carpet", {0, 0}, SortingOrders::DECORATION).Owner();
    AddRegionalProp(floor, stage.game, "signpost", SIGNPOST, {3, 2.2f});
    AddProp(floor, "crates", "props/crates", {-3, -2.2f});

    const RoomDialog dialog =
        AddRoomDialog(stage, "skipDialog", "characters/elf", 140, [&room = elf] { room.CloseDialog(); });
    elf.dialog = dialog.slider;
    elf.dialogText = dialog.speech;
    elf.priceText =
        AddPriceButton(dialog.body, "skipLevelButton", {0, 0}, "fly", "ui/gold", [&room = elf] { room.SkipLevel(); });
}

// Without a dialog, the controller gets no fields from here and has to answer a tap by itself.
void BuildNothingRoom(const Stage& stage)
{
    const auto [fellow, floor] =
        AddHostedRoom<NothingRoomController>(stage.roomContainer, "nothingRoom", "uselessGuy", {0.4f, 0.6f});
    stage.game.roomsManager->nothingRoom = fellow;
    AddTapHint(fellow.Owner(), ABOVE_THE_HEAD);
    AddProp(floor, "barrel", "props/brokenBarrel", {2.2f, 0.9f});
    AddProp(floor, "box", "props/brokenBox", {2.9f, 0.2f});
    AddSprite(floor, "bedroll", "props/bedroll", {-2.7f, -1.4f}, SortingOrders::DECORATION);
    AddProp(floor, "sack", "props/travelSack", {-3.1f, -0.3f});
}

} // namespace qv
