#include "game/ui/ItemPanelController.h"
#include "game/ui/common/FitsFooter.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"
#include "scene/ui/AbilityCard.h"

namespace qv {
namespace {

ItemPickupController& AddItemPickup(Object& parent)
{
    // The item floats well above its base; at this scale the two read as one thing.
    constexpr float FLOAT_SCALE = 0.66f;

    Object& object = parent.AddChild("itemPickup", {0, 0.4f});
    object.footLevel = -0.5f;
    auto& pickup = object.Add<ItemPickupController>();
    pickup.rockSprite = Sprite("props/rock");
    pickup.tableSprite = Sprite("props/table");
    pickup.tableRedSprite = Sprite("props/tableRed");
    pickup.baseSprite = AddSprite(object, "baseSprite", "props/rock", {0, 0}, SortingOrders::FIGURE);

    Object& air = object.AddChild("air");
    air.scale = Vec2(FLOAT_SCALE);
    pickup.itemSprite = air.AddChild("itemSprite").Add<SpriteRenderer>(Sprite(), SortingOrders::FIGURE);
    pickup.itemSprite->Owner().scale = Vec2(1.2f);

    pickup.priceText = AddWorldLabel(object, "priceText", {0.2f, -0.22f}, {80, 50}, {40, Palette::GOLD});
    AddImage(pickup.priceText->Owner(), "coin", "ui/gold", {{-58, 0}, {40, 40}}).sortingOrder = SortingOrders::OVERLAY;
    object.Add<Collider>(Vec2(1.4f, 2.1f), Vec2(0, 0.5f));
    return pickup;
}

} // namespace

void BuildItemPickup(const Stage& stage)
{
    stage.ressources.itemPickup = AddItemPickup;
}

void BuildItemPanel(const Stage& stage)
{
    GameManager& game = stage.game;
    constexpr float FOOTER_HEIGHT = 160;
    // The resource counters run down the left edge, and the card stays beside them.
    constexpr float COUNTERS_RIGHT = 196;
    const AbilityCard card = AddAbilityCard(
        stage.dialogs, "itemPanel", {.seconds = 0.3f, .blocksRoom = true}, FOOTER_HEIGHT,
        [&game] { game.itemPanel->Close(); }, COUNTERS_RIGHT);
    auto& panel = card.slider.Owner().Add<ItemPanelController>();
    game.itemPanel = panel;
    panel.slider = card.slider;
    panel.popupBorder = card.border;
    panel.itemIcon = card.icon;
    panel.itemTypeText = card.kind;
    panel.itemNameText = card.name;
    panel.itemDescriptionText = card.description;

    const Box footer{{0, 100}, {700, 130}, Anchor::BOTTOM};
    // White, so that the panel's tint alone makes it the grey of a free offer or the gold of a priced one.
    panel.itemActionButton = AddButton(card.panel, "itemActionButton", footer, {"", ButtonColor::white},
                                       [&panel] { panel.EquipPowerButton(); });
    panel.specialButtons = AddBox(card.panel, "specialButtons", footer);
    panel.removeButton = AddButton(*panel.specialButtons, "removeButton", {{-200, 0}, {380, 130}},
                                   {"remove", ButtonColor::red, "ui/trash"}, [&panel] { panel.RemovePower(); });
    AddButton(*panel.specialButtons, "moveButton", {{200, 0}, {380, 130}}, {"move", ButtonColor::plum, "ui/swap"},
              [&panel] { panel.MovePower(); });
    card.panel.Add<FitsFooter>(FOOTER_HEIGHT,
                               std::vector<Handle<Object>>{panel.itemActionButton->Owner(), *panel.specialButtons});

    // It leaves the item's picture and name, and the close button, in view.
    Image& overlay = AddImage(card.panel, "itemEquipedScreen", "ui/panelInset",
                              {{0, 200}, {card.panel.size.x - 80, 360}, Anchor::BOTTOM});
    overlay.catchesPointer = true;
    panel.itemEquipedScreen = overlay.Owner();
    AddImage(overlay.Owner(), "check", "fx/success", {{0, 62}, {160, 160}});
    AddText(overlay.Owner(), "equipped", {{0, -92}, {card.panel.size.x - 140, 110}}, {80, Palette::GOLD});
}

} // namespace qv
