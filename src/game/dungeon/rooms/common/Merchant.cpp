/*
 * Prices a merchant's wares, starts a visit and replaces the wares when an offer is accepted.
 * Which wares there are is left to `Init` in the derived class. The pickups it lists in
 * `itemPickups` also decide what the merchant says when tapped.
 */
#include "game/dungeon/rooms/common/Merchant.h"

#include "engine/core/Math.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {

int Merchant::PriceOf(float dropWeight, int market)
{
    const auto base = static_cast<float>(market);
    // A lower drop weight makes an item dearer: at a market price of 100, weight 0.2 costs 100 *
    // 2.5 * 0.8 + 100 = 300, and weight 1 costs 100.
    return RoundToInt(base * 2.5f * (1 - dropWeight) + base);
}

int Merchant::MarketPriceFrom(int stored, float basePrice, float growth) const
{
    const auto dungeon = static_cast<float>(gameManager->dungeonManager->currentDungeonIndex);
    // A stored 0 counts as no price. With base 50 and growth 0.1, dungeon 3 gives 3 * 50 * 0.1 +
    // 50 = 65.
    return stored > 0 ? stored : RoundToInt(dungeon * basePrice * growth + basePrice);
}

void Merchant::BeginVisit()
{
    chatter.Restart();
    itemPickups.clear();
}

void Merchant::Reroll()
{
    adGuy->CloseAdDialog();
    gameManager->roomsManager->RemoveAllItemPickup();
    Init();
    // Comes after `Init`, because arming the offer there would clear the mark that it is spent.
    adGuy->Grant();
}

void Merchant::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        SpeakToSeller();
}

void Merchant::SpeakToSeller()
{
    // `all_of` also holds for an empty list, so a merchant without wares says thanks too.
    const bool soldOut = std::ranges::all_of(itemPickups, [](const auto& pickup) { return pickup->itemTaken; });
    chatter.Speak(*gameManager, WorldPosition() + CHATTER_RISE, soldOut ? "thank-you" : "");
}

} // namespace qv
