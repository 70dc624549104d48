/*
 * Stocks the powers seller with one power, or two with the matching skill, and prices them from a
 * market price. The chosen powers are kept in the saved run as catalog indexes, so a later Init
 * shows the same ones until a reroll clears them.
 */
#include "game/dungeon/rooms/PowersSellerContoller.h"

#include "game/abilities/Powers.h"
#include "game/core/save/Save.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"

namespace qv {

void PowersSellerContoller::Init()
{
    CurrentGameData& run = Saved().currentGameData;
    BeginVisit();
    SetupAdDialog();
    // Stored as well as used, because GenMarketPrice starts from the stored price the next time.
    marketPrice = run.powersSellerPrice = GenMarketPrice();

    const auto drawn = Powers::GetRandomNonTakenPowers(*gameManager, 2);
    if (Saved().skillsData.twoPowersShop > 0) {
        Display(drawn.at(0), run.rndPowerIndex1, 1.46f);
        Display(drawn.at(1), run.rndPowerIndex2, -1.23f);
    } else {
        Display(drawn.at(0), run.rndPowerIndex1, 0);
    }
    Saved().SaveCurrentGame();
}

void PowersSellerContoller::Display(const Power* drawn, int& stored, float height)
{
    // A negative index means nothing is chosen yet; otherwise the stored power wins and the drawn
    // one is ignored.
    if (stored < 0)
        stored = Powers::GetPowerIndex(drawn);
    const Power& power = Powers::catalog.at(stored);
    itemPickups.emplace_back(ItemPickupController::Offer(*gameManager, power, {-1.62f, height}, ComputePrice(power)));
}

int PowersSellerContoller::GenMarketPrice() const
{
    return MarketPriceFrom(Saved().currentGameData.powersSellerPrice, 20, 0.1f);
}

int PowersSellerContoller::ComputePrice(const Power& power) const
{
    return PriceOf(power.dropWeight, marketPrice);
}

void PowersSellerContoller::SetupAdDialog()
{
    adGuy->SetupAdDialog(AdType::rerollPowersSeller, "powers-seller-ad-text", [this] { RerollPowers(); });
}

void PowersSellerContoller::RerollPowers()
{
    // Both must be negative before Reroll, or Display would keep the old powers.
    Saved().currentGameData.rndPowerIndex1 = Saved().currentGameData.rndPowerIndex2 = -1;
    Reroll();
}

} // namespace qv
