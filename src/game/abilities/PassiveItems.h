#pragma once

#include "game/abilities/PassiveItem.h"

/// The catalogue of passive items and their draws.
namespace qv::PassiveItems {

/// Saves refer to an item by its index, so the order is fixed.
inline std::vector<PassiveItem> catalog;

void CreatePassiveItemsCatalog(GameManager& gameManager);
/// -1 for none.
int GetPassiveItemIndex(const PassiveItem* passiveItem);
const PassiveItem* FindPassiveItemBySprite(Sprite sprite);
const PassiveItem* FindPassiveItemByName(std::string_view name);

/// Up to `nb` different items by weight, from those not yet offered in this run while enough are left.
/// The caller marks what it shows as seen.
std::vector<const PassiveItem*> GetRandomNonTakenPassiveItems(GameManager& gameManager, int nb);
/// None when the hero carries every item.
const PassiveItem* GetRandomNonTakenPassiveItem(GameManager& gameManager);

} // namespace qv::PassiveItems
