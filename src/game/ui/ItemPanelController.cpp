/*
 * Shows one power or passive item and offers the buttons that suit it. The two public display
 * methods fill in the texts and colours, then let `SetupActionButton` choose by price and by
 * whether the hero already has the ability. The buttons work on two separate pieces of state:
 * `EquipPowerButton` on the pickup set from outside, `RemovePower` and `MovePower` on the power
 * last displayed. A negative price means free throughout.
 */
#include "game/ui/ItemPanelController.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/core/Utils.h"
#include "game/core/save/Save.h"
#include "game/ui/common/SlidingPanel.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {
namespace {

constexpr Color FREE_TINT{0.6f, 0.6f, 0.6f, 1};
constexpr Color PRICED_TINT{1, 0.77f, 0.28f, 1};

} // namespace

void ItemPanelController::DisplayPower(const Power& power, int price)
{
    // Only the address is kept, and the hero's slots are searched for it later, so this must be
    // the very object that the hero carries and not a copy.
    currentPowerDisplayed = &power;
    Display(AbilityTexts::Of(power), power.sprite, power.dropWeight);
    SetupActionButton(ItemPickupType::POWER, price, Contains(Hero().equipedPowers, &power));
}

void ItemPanelController::DisplayPassiveItem(const PassiveItem& passiveItem, int price)
{
    Display(AbilityTexts::Of(passiveItem), passiveItem.sprite, passiveItem.dropWeight);
    SetupActionButton(ItemPickupType::ITEM, price, Contains(Hero().passiveItemsTaken, &passiveItem));
}

void ItemPanelController::Display(const AbilityTexts& texts, Sprite sprite, float dropWeight)
{
    itemIcon->sprite = sprite;
    itemTypeText->SetText(fmt::format("{} - {}", texts.kind, Utils::GetRarityStringByDropWeight(dropWeight)));
    itemNameText->SetText(texts.name);
    itemDescriptionText->SetText(texts.description);
    popupBorder->color = Utils::GetRarityColorByDropWeight(dropWeight);
}

void ItemPanelController::SetupActionButton(ItemPickupType itemType, int price, bool equiped)
{
    specialButtons->SetActive(equiped && itemType == ItemPickupType::POWER);
    // The hero must keep at least one power, so the last one cannot be removed.
    removeButton->SetInteractable(Hero().PowerCount() > 1);
    itemActionButton->SetActive(!equiped);
    // A price of 0 is not free in this sense: it gets the priced tint and a buying label.
    itemActionButton->face->Get<Image>()->color = price < 0 ? FREE_TINT : PRICED_TINT;
    itemActionButton->face->GetInChildren<Text>()->SetText(ActionLabel(itemType, price));
}

std::string ItemPanelController::ActionLabel(ItemPickupType itemType, int price) const
{
    // Lack of gold is named before lack of a slot: with 30 gold, a price of 50 and full slots, the
    // label speaks of the gold. The label does not disable the button.
    if (price >= 0 && Hero().gold < price)
        return Locale::GetString("not-enought-gold");
    if (itemType == ItemPickupType::POWER && !Hero().HasFreePowerSlot())
        return Locale::GetString("too-many-powers");
    return price < 0 ? Locale::GetString("equip") : fmt::format("{} : {}", Locale::GetString("buy-for"), price);
}

void ItemPanelController::Open()
{
    itemEquipedScreen->SetActive(false);
    slider->Park();
    slider->Open();
}

void ItemPanelController::Close()
{
    slider->Close();
}

void ItemPanelController::CloseAfterTaking(const ItemPickupController& pickup)
{
    // Compares identity, so a panel that has moved on to another pickup stays open.
    if (slider->IsOpen() && currentItemPickupInPanel.Get() == &pickup)
        Close();
}

void ItemPanelController::EquipPowerButton()
{
    if (currentItemPickupInPanel)
        currentItemPickupInPanel->Equip();
}

void ItemPanelController::RemovePower()
{
    Audio().removePower->Play();
    // The slot is emptied and not erased, so the other powers keep their places. The displayed
    // power must be one that the hero carries.
    Hero().equipedPowers.at(IndexOf(Hero().equipedPowers, currentPowerDisplayed)) = nullptr;
    Close();
}

void ItemPanelController::MovePower()
{
    auto& slots = Hero().equipedPowers;
    const int from = IndexOf(slots, currentPowerDisplayed);
    // Moves one slot on and wraps round at the end: with 4 usable slots, 1 goes to 2 and 3 goes to
    // 0. Whatever is in the target slot, even nothing, comes back in exchange.
    const int to = from + 1 < Saved().skillsData.UsablePowerSlots() ? from + 1 : 0;
    std::swap(slots.at(from), slots.at(to));
    // The record holds the powers as they were on entering the room, and the gold with them: a power
    // bought since is paid for in the record only by the next snapshot. So the move swaps the record's
    // own entries, and a continued run never holds a power it has not paid for.
    auto& saved = Saved().currentGameData.powersCatalogIndexes;
    // The record may have fewer entries than there are slots. With 2 entries, a move from 0 to 1
    // is recorded, but one from 1 to 2 leaves the record's order alone.
    if (std::max(from, to) < std::ssize(saved))
        std::swap(saved.at(from), saved.at(to));
    Saved().SaveCurrentGame();
}

} // namespace qv
