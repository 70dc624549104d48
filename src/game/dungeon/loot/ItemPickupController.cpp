/*
 * Places pickups in a room and hands over what they show, for gold or for free. Both Offer
 * overloads go through Place, which creates the object, initialises it and marks the ware as seen.
 * A tap passes the pickup to the item panel, and Equip then charges the hero, gives the power or
 * item and hides its sprite. A negative price means free throughout, so code that compares or
 * subtracts a price has to allow for it.
 */
#include "game/dungeon/loot/ItemPickupController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/FoundLists.h"
#include "game/core/Ressources.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/ItemPanelController.h"

namespace qv {
namespace {

// Compared with the hero's maximum health, not with the current value.
constexpr float BIG_HEALTH = 400;

template <class Ware>
ItemPickupController& Place(GameManager& gameManager, const Ware& ware, Vec2 at, int price, bool tableRed)
{
    ItemPickupController& pickup = gameManager.ressources->itemPickup(*gameManager.roomsManager->roomContainer);
    pickup.Init(ware, price, tableRed);
    pickup.Owner().position = at;
    gameManager.player->MarkSeen(ware);
    return pickup;
}

} // namespace

ItemPickupController& ItemPickupController::Offer(GameManager& gameManager, const Power& offered, Vec2 at, int price,
                                                  bool tableRed)
{
    return Place(gameManager, offered, at, price, tableRed);
}

ItemPickupController& ItemPickupController::Offer(GameManager& gameManager, const PassiveItem& offered, Vec2 at,
                                                  int price, bool tableRed)
{
    return Place(gameManager, offered, at, price, tableRed);
}

void ItemPickupController::Init(const Power& _power, int _price, bool tableRed)
{
    power = &_power;
    itemType = ItemPickupType::POWER;
    itemSprite->sprite = power->sprite;
    InitTable(_price, tableRed);
}

void ItemPickupController::Init(const PassiveItem& _item, int _price, bool tableRed)
{
    item = &_item;
    itemType = ItemPickupType::ITEM;
    itemSprite->sprite = item->sprite;
    InitTable(_price, tableRed);
}

void ItemPickupController::InitTable(int _price, bool tableRed)
{
    price = _price;
    // A price of 0 still counts as for sale and gets a table and a visible "0". Only a negative
    // price brings the rock, and `tableRed` then has no effect.
    baseSprite->sprite = price < 0 ? rockSprite : tableRed ? tableRedSprite : tableSprite;
    priceText->SetActive(price >= 0);
    priceText->SetText(std::to_string(price));
}

void ItemPickupController::Start()
{
    itemSprite->Owner().position = {0, 1.2f};
    Tween::MoveY(itemSprite, 1.5f, 0.5f).SetPingPong();
}

void ItemPickupController::OnTap()
{
    // `itemTaken` stays set, so an emptied table does not open the panel again.
    if (!TapReachesRoom(*gameManager) || Hero().isDead || itemTaken)
        return;
    Audio().itemClick->Play();
    ItemPanelController& panel = *gameManager->itemPanel;
    panel.currentItemPickupInPanel = this;
    // The type decides which pointer may be dereferenced, as the other one may be null.
    if (itemType == ItemPickupType::POWER)
        panel.DisplayPower(*power, price);
    else
        panel.DisplayPassiveItem(*item, price);
    panel.Open();
}

Task ItemPickupController::Equip()
{
    // Ends a second call that comes during the wait below, so that the price is not charged twice.
    if (itemTaken)
        co_return;
    // A free pickup passes the gold check even with an empty purse, since 0 < -1 is false. Passive
    // items need no slot.
    if ((itemType == ItemPickupType::POWER && !Hero().HasFreePowerSlot()) || Hero().gold < price) {
        Audio().cannotEquip->Play();
        co_return;
    }
    // Without the max, a price of -1 would add a coin.
    Hero().gold -= std::max(price, 0);
    priceText->SetActive(false);
    itemTaken = true;
    Audio().skillAcquire->Play();
    if (itemType == ItemPickupType::POWER) {
        Hero().TakePower(*power);
        RecordPowerFound(*gameManager, *power);
    } else {
        GiveItem();
    }

    gameManager->itemPanel->itemEquipedScreen->SetActive(true);
    co_await Delay(1000ms);
    // Meanwhile the panel may have been closed or opened on something else, and the room left.
    gameManager->itemPanel->CloseAfterTaking(*this);
    // The sprite may have gone with the room during the wait, so the handle is tested first.
    if (itemSprite)
        itemSprite->SetActive(false);
}

void ItemPickupController::GiveItem()
{
    // Comes first, so that the checks below see the hero with the item.
    Hero().TakePassiveItem(*item);
    if (Hero().maxHealth >= BIG_HEALTH)
        gameManager->TriggerAchievement("haveBigHealth");
    Hero().CheckArmorAchievements();
    RecordItemFound(*gameManager, *item);
}

} // namespace qv
