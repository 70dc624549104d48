/*
 * Draws passive items by weight from those the hero has not seen, and starts the seen list afresh
 * when too few are left; the single draw is a batch of one.
 */
#include "game/abilities/PassiveItems.h"
#include "game/abilities/WeightedPool.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"

namespace qv::PassiveItems {

std::vector<const PassiveItem*> GetRandomNonTakenPassiveItems(GameManager& gameManager, int nb)
{
    PlayerController& hero = *gameManager.player;
    const auto isUnseen = [&hero](const PassiveItem& item) {
        return !Contains(hero.passiveItemsSeenCatalogIndex, GetPassiveItemIndex(&item));
    };
    if (Count(EntriesWhere(catalog, isUnseen)) < nb) {
        // With two unseen items and three wanted, the list is emptied and the carried items are
        // marked again, which keeps them out of the pool.
        hero.passiveItemsSeenCatalogIndex.clear();
        for (const PassiveItem* carried : hero.passiveItemsTaken)
            hero.MarkSeen(*carried);
    }

    std::vector<const PassiveItem*> drawn;
    // Filters anew, because the reset above changes which items count as unseen.
    WeightedPool(EntriesWhere(catalog, isUnseen)).DrawInto(drawn, nb);
    return drawn;
}

const PassiveItem* GetRandomNonTakenPassiveItem(GameManager& gameManager)
{
    const auto drawn = GetRandomNonTakenPassiveItems(gameManager, 1);
    return drawn.empty() ? nullptr : drawn.front();
}

} // namespace qv::PassiveItems
