/*
 * Decides what to pick up, swap, buy and improve, and carries it out a tap at a time. Powers are
 * compared by WorthToKeep(), and MostWantedPickup() and SlotToEmptyFor() are worked out anew at
 * each decision, so TakePickups() and UseItemPanel() agree on a swap without storing it. Purchases
 * go through Deal(), which needs one decision to reach the seller and a later one to press the
 * button. A caller must therefore choose the same deal again while its dialog is open.
 */
#include "autoplay/Appraisal.h"
#include "autoplay/AutoPlayer.h"
#include "engine/core/Lists.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/LifePotionController.h"
#include "game/dungeon/rooms/ShopRoomController.h"
#include "game/dungeon/rooms/StartingRoomController.h"
#include "game/dungeon/rooms/TraderRoomController.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/hud/Belongings.h"

#include <fmt/core.h>

namespace qv {
namespace {

/// A power has to be this much better than the one it would replace.
constexpr float WORTHWHILE_GAIN = 1.1f;
constexpr float ENEMIES_MORE_PER_DUNGEON = 0.3f;
constexpr float HEALTH_SHARE_TO_HEAL_AT = 0.7f;
constexpr int GOLD_KEPT_FOR_SHOPS = 45;
constexpr int MOST_ARMOR = 10;
constexpr int HIGHEST_SLOT_LEVEL = 5;

} // namespace

float AutoPlayer::WorthToKeep(const Power& power) const
{
    // Uses an expected number of enemies, not those now in the room: 1.5 at dungeon index 0 and 3
    // at index 5.
    return Appraisal::OfPower(power, 1.5f + ENEMIES_MORE_PER_DUNGEON * Game().dungeonManager->currentDungeonIndex);
}

std::optional<int> AutoPlayer::SlotToEmptyFor(const ItemPickupController& pickup) const
{
    if (pickup.itemType != ItemPickupType::POWER || Hero().HasFreePowerSlot())
        return std::nullopt;
    const auto& slots = Hero().equipedPowers;
    // An empty entry ranks as infinitely good, so the slot of a power that is held is always
    // chosen before it.
    const auto worth = [this](const Power* power) { return power ? WorthToKeep(*power) : HUGE_VALF; };
    return static_cast<int>(std::ranges::min_element(slots, {}, worth) - slots.begin());
}

// Turns down what is taken, too dear or already owned. A power that needs a slot must also beat
// the weakest one held.
bool AutoPlayer::Wants(const ItemPickupController& pickup) const
{
    if (pickup.itemTaken || pickup.price > Hero().gold)
        return false;
    if (pickup.itemType == ItemPickupType::ITEM)
        return Appraisal::IsWorthTaking(*pickup.item) && !Contains(Hero().passiveItemsTaken, pickup.item);
    if (Contains(Hero().equipedPowers, pickup.power))
        return false;
    const auto slot = SlotToEmptyFor(pickup);
    if (!slot)
        return true;
    const Power& weakest = *Hero().equipedPowers[*slot];
    // If the weakest is worth 10, the new power must be worth more than 11. The margin also means
    // that two powers can never each be worth swapping for the other. A power that hurts enemies
    // is not given up for one that does not, because Fight() makes no slides without one.
    return WorthToKeep(*pickup.power) > WORTHWHILE_GAIN * WorthToKeep(weakest) &&
           (Appraisal::HurtsEnemies(*pickup.power) || !Appraisal::HurtsEnemies(weakest));
}

ItemPickupController* AutoPlayer::MostWantedPickup() const
{
    auto pickups = FindAll<ItemPickupController>();
    std::erase_if(pickups, [this](const ItemPickupController* pickup) { return !Wants(*pickup); });
    // Among items the dearer is the rarer, and so the better.
    const auto worth = [this](const ItemPickupController* pickup) {
        // Powers and items share one scale here: a power counts by its worth and an item by its
        // price, so a change to either shifts which of them is fetched first.
        return pickup->itemType == ItemPickupType::POWER ? WorthToKeep(*pickup->power) : pickup->price;
    };
    return pickups.empty() ? nullptr : std::ranges::max(pickups, {}, worth);
}

// With a slot to spare it simply walks to the pickup. Otherwise it taps the power to be given up
// and leaves the removal to UseItemPanel(). Once a slot is free, SlotToEmptyFor() gives nothing
// and a later decision fetches the pickup.
bool AutoPlayer::TakePickups()
{
    const ItemPickupController* pickup = MostWantedPickup();
    if (!pickup)
        return false;
    const auto slot = SlotToEmptyFor(*pickup);
    if (!slot)
        return WalkUpTo(*pickup);
    return CloseWhatIsOpen() ||
           std::ranges::any_of(FindAll<PowersListController>(),
                               [&](const auto* list) { return Tap(list->powers.at(*slot)); }) ||
           Idle();
}

bool AutoPlayer::UseItemPanel()
{
    const ItemPanelController& panel = *Game().itemPanel;
    if (!panel.slider->IsOpen())
        return false;
    // The panel serves both halves of a swap. While a slot must be emptied, it has to show the
    // power to give up; after that, it has to show the wanted pickup itself. Showing something
    // else, it is closed.
    if (const ItemPickupController* wanted = MostWantedPickup()) {
        const auto slot = SlotToEmptyFor(*wanted);
        if (slot && panel.itemIcon->sprite == Hero().equipedPowers[*slot]->sprite && Tap(panel.removeButton))
            return true;
        if (!slot && panel.currentItemPickupInPanel.Get() == wanted && Tap(panel.itemActionButton))
            return true;
    }
    return CloseWhatIsOpen() || Idle();
}

// While the dialog is closed this only approaches the seller, and a seller out of reach gives
// false so that the caller can turn to something else. Once it is open the decision is used up,
// even if the button cannot be tapped yet.
bool AutoPlayer::Deal(ObjectRef seller, ObjectRef dialog, std::string_view button)
{
    if (!dialog->Get<SlidingPanel>()->IsOpen())
        return WalkUpTo(seller);
    return Tap(dialog, button) || Idle();
}

bool AutoPlayer::DrinkPotion()
{
    const LifePotionController& potion = *Game().roomsManager->shopRoom->lifePotion;
    const float wounds = Hero().maxHealth - Hero().health;
    // A free potion is drunk for any wound. A paid one must be well used: if it heals 2, at least
    // 4 health must be missing.
    const bool isNeeded = potion.price <= 0 ? wounds > 0 : wounds >= 2 * potion.amountOfLife;
    return potion.IsActiveInHierarchy() && !potion.used && isNeeded && potion.price <= Hero().gold &&
           Deal(potion, potion.dialog, "buyButton");
}

/// Spare gold buys herbs for the next healer, and then fish.
bool AutoPlayer::Trade()
{
    const TraderRoomController& trader = *Game().roomsManager->traderRoom;
    if (!trader.IsActiveInHierarchy() || Hero().gold < GOLD_KEPT_FOR_SHOPS || options.hurries)
        return false;
    const bool needsHerbs = Hero().herbs < Game().roomsManager->startingRoom->GetHealerPrice();
    const bool offersGold = trader.tradeIconFrom.front()->sprite == trader.tradeRessources.front().sprite;
    // One tap per decision, chosen from what the dialog shows: enter the trade menu, go back if
    // the trades on show do not ask for gold, then buy herbs while they fall short of the healer's
    // price, or else fish.
    return Deal(trader, trader.dialog,
                trader.menuContainer->IsActive() ? "tradeMenuButton1"
                : !offersGold                    ? "backToMenuButton"
                : needsHerbs                     ? "tradeButton3"
                                                 : "tradeButton2");
}

bool AutoPlayer::VisitVillage()
{
    const StartingRoomController& room = *Game().roomsManager->startingRoom;
    const PlayerController& hero = Hero();
    if (!room.village->IsActiveInHierarchy())
        return false;
    // Healing comes before armor, and armor before slots. The first that applies settles the
    // result, so a deal that fails does not lead on to the next. With 10 maximum health, healing
    // starts below 7.
    if (hero.health < HEALTH_SHARE_TO_HEAL_AT * hero.maxHealth && hero.herbs >= room.GetHealerPrice())
        return Deal(room.village->Find("healer"), room.healerDialog, "healButton");
    if (hero.maxArmor < MOST_ARMOR && hero.metalShard >= room.GetImproveShieldPrice())
        return Deal(room.village->Find("shieldSeller"), room.shieldSellerDialog, "improveShieldButton");

    // A slot that is empty, at the highest level or too dear gains 0. Otherwise a worth of 6 for 3
    // fish gives 2, and beats a worth of 10 for 10 fish.
    const auto gainPerFish = [&](int slot) {
        const int level = hero.powerSlotLevels[slot];
        const Power* power = hero.equipedPowers[slot];
        const int price = room.GetImproveSlotPrice(level);
        return power && level < HIGHEST_SLOT_LEVEL && price <= hero.fish ? WorthToKeep(*power) / price : 0;
    };
    int best = 0;
    for (int slot = 1; slot < Game().Saved().skillsData.UsablePowerSlots(); ++slot)
        best = gainPerFish(slot) > gainPerFish(best) ? slot : best;
    // Slot 0 is the starting choice even when it gains nothing, so the gain is tested before
    // dealing. The buttons count from 1.
    return gainPerFish(best) > 0 &&
           Deal(room.village->Find("trainer"), room.trainerDialog, fmt::format("improveSlotButton{}", best + 1));
}

} // namespace qv
