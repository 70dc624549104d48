/*
 * Adds powers, items, enemies and unlocks to the lists in the saved statistics. The four public
 * functions differ only in the list, the entry and the total they hand to one template, which does
 * the check, the save and the achievement.
 */
#include "game/core/FoundLists.h"

#include "engine/core/Lists.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"

namespace qv {
namespace {

template <class Entry>
void Collect(GameManager& gameManager, std::vector<Entry> StatsData::*field, const Entry& entry, int total,
             const char* achievement)
{
    std::vector<Entry>& collection = gameManager.Saved().statsData.*field;
    if (Contains(collection, entry))
        return;
    collection.push_back(entry);
    gameManager.Saved().SaveStats();
    // Entries are added one at a time and never twice, so the count meets the total once: with a
    // total of 3, only the third new entry triggers it. Finding a known entry again returns
    // earlier, without a save.
    if (Count(collection) == total)
        gameManager.TriggerAchievement(achievement);
}

} // namespace

void RecordPowerFound(GameManager& gameManager, const Power& power)
{
    Collect(gameManager, &StatsData::powersFoundCatalogIndex, Powers::GetPowerIndex(&power), Count(Powers::catalog),
            "powerCollection");
}

void RecordItemFound(GameManager& gameManager, const PassiveItem& item)
{
    Collect(gameManager, &StatsData::passiveItemsFoundCatalogIndex, PassiveItems::GetPassiveItemIndex(&item),
            Count(PassiveItems::catalog), "itemCollection");
}

void RecordEnemyFound(GameManager& gameManager, int catalogIndex)
{
    Collect(gameManager, &StatsData::enemiesFoundCatalogIndex, catalogIndex, Count(Enemies::catalog),
            "enemyCollection");
}

void UnlockPower(GameManager& gameManager, const Power& power)
{
    // Stored by name, where the other three lists hold catalog indices.
    Collect(gameManager, &StatsData::unlockedPowers, power.name, Powers::CountUnlockable(), "unlockCollection");
}

} // namespace qv
