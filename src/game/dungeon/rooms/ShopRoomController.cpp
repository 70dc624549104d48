/*
 * Stocks the shop's tables with passive items and sets up its life potion. Each table is tied to
 * one index in the saved run: a negative index takes a newly drawn item, any other brings back the
 * item chosen before. The market price is settled before the wares, since the items and the potion
 * are all priced from it.
 */
#include "game/dungeon/rooms/ShopRoomController.h"

#include "engine/core/Lists.h"
#include "game/abilities/PassiveItems.h"
#include "game/core/save/Save.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/LifePotionController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"

#include <array>

namespace qv {
namespace {

struct Table {
    Vec2 position;
    // Points to the field of the saved run that remembers this table's item.
    int CurrentGameData::*storedItem;
};

constexpr std::array TABLES{
    Table{{-3.12f, 1.33f}, &CurrentGameData::rndPassiveItemIndex1},
    Table{{3.12f, 1.33f}, &CurrentGameData::rndPassiveItemIndex2},
    Table{{3.12f, -1.39f}, &CurrentGameData::rndPassiveItemIndex3},
};

} // namespace

void ShopRoomController::Init()
{
    CurrentGameData& run = Saved().currentGameData;
    const SkillsData& skills = Saved().skillsData;
    BeginVisit();
    SetupAdDialog();
    marketPrice = run.marketPrice = GenMarketPrice();

    const auto drawn = PassiveItems::GetRandomNonTakenPassiveItems(*gameManager, Count(TABLES));
    // The third ware needs the skill, and a short draw lowers the count further: with one item
    // drawn, only the first table is filled, skill or not.
    const int wareCount = std::min(Count(drawn), skills.threeItemsShop > 0 ? 3 : 2);
    for (int i = 0; i < wareCount; ++i) {
        int& stored = run.*TABLES[i].storedItem;
        if (stored < 0)
            stored = PassiveItems::GetPassiveItemIndex(drawn[i]);
        const PassiveItem& item = PassiveItems::catalog.at(stored);
        itemPickups.emplace_back(
            ItemPickupController::Offer(*gameManager, item, TABLES[i].position, ComputeItemPrice(item), false));
    }
    // Shown whenever fewer than three wares are laid out.
    emptyTable->SetActive(wareCount < Count(TABLES));
    // The skill makes the price 0, which the potion's dialog presents as a plain drink.
    lifePotion->Init(skills.freePotionShop > 0 ? 0 : marketPrice, skills.betterPotionShop > 0 ? 60 : 30);
    Saved().SaveCurrentGame();
}

int ShopRoomController::GenMarketPrice() const
{
    return MarketPriceFrom(Saved().currentGameData.marketPrice, 10, 0.15f);
}

int ShopRoomController::ComputeItemPrice(const PassiveItem& item) const
{
    return PriceOf(item.dropWeight, marketPrice);
}

void ShopRoomController::SetupAdDialog()
{
    adGuy->SetupAdDialog(AdType::rerollShop, "shop-ad-text", [this] { RerollItems(); });
}

void ShopRoomController::RerollItems()
{
    // Clears every table, even one that was not filled, so that no old index outlives the reroll.
    for (const Table& table : TABLES)
        Saved().currentGameData.*table.storedItem = -1;
    Reroll();
}

} // namespace qv
