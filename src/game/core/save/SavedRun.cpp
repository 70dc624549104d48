#include "game/core/save/SavedRun.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/Constants.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/MysteryOutcomes.h"

#include <fmt/core.h>

namespace qv {
namespace {

// Far beyond what play reaches, and short of what overflows a sum or keeps a loop going for minutes.
constexpr int LARGEST_AMOUNT = 1'000'000'000;
constexpr int MOST_ARMOR = 1000;
constexpr int MOST_ITEMS = 1000;
constexpr int MOST_ENEMIES = 50;

constexpr int MOST_DOORS = 3;
constexpr int HIGHEST_SLOT_LEVEL = 5;
/// An enemy further than this from the middle of the room could not be aimed at.
constexpr float ROOM_REACH = 5;
/// The thousands of a loot code tell its kind, and the rest is a catalogue index or a number of coins.
constexpr int LOOT_KIND_STEP = 1000;

/// False for a value that is not a number.
bool Within(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

template <class List> bool AllWithin(const List& values, double lowest, double highest)
{
    return std::ranges::all_of(values, [=](double value) { return Within(value, lowest, highest); });
}

template <class Catalog> bool AllIn(const std::vector<int>& indexes, const Catalog& catalog)
{
    return AllWithin(indexes, 0, Count(catalog) - 1);
}

bool IsRoom(int type)
{
    return Within(type, 0, RoomTypes::COUNT - 1) && type != RoomTypes::EXIT;
}

/// Only a boss room leads out of a dungeon, so a plan must end with one.
bool PlanFits(const CurrentGameData& run)
{
    const auto slotFits = [](const std::vector<int>& slot) {
        return Within(Count(slot), 1, MOST_DOORS) && std::ranges::all_of(slot, IsRoom);
    };
    return run.dungeonRooms && Count(*run.dungeonRooms) == DungeonManager::PlanLength(run.dungeonIndex) &&
           std::ranges::all_of(*run.dungeonRooms, slotFits) && run.dungeonRooms->back() == std::vector{RoomTypes::BOSS};
}

bool RoomFits(const CurrentGameData& run)
{
    const int last = DungeonManager::PlanLength(run.dungeonIndex) - 1;
    return Within(run.roomCounter, 0, last) && IsRoom(run.roomType) &&
           (run.roomCounter < last || run.roomType == RoomTypes::BOSS);
}

bool LayoutFits(const CombatLayout& layout)
{
    const auto enemyFits = [](const EnemyWithPosition& enemy) {
        return AllIn({enemy.catalogIndex}, Enemies::catalog) &&
               (enemy.randomPosition || AllWithin(std::array{enemy.posX, enemy.posY}, -ROOM_REACH, ROOM_REACH));
    };
    return Count(layout.enemies) <= MOST_ENEMIES && std::ranges::all_of(layout.enemies, enemyFits);
}

/// Without a power nothing can be killed, and the board needs a different piece for each.
bool PowersFit(std::vector<int> slots)
{
    if (Count(slots) != Constants::POWER_SLOT_COUNT)
        return false;
    std::erase(slots, -1);
    std::ranges::sort(slots);
    return !slots.empty() && AllIn(slots, Powers::catalog) && std::ranges::adjacent_find(slots) == slots.end();
}

bool LootCodeFits(int code)
{
    switch (code / LOOT_KIND_STEP) {
    case 1: return code % LOOT_KIND_STEP < Count(Powers::catalog);
    case 2: return code % LOOT_KIND_STEP < Count(PassiveItems::catalog);
    default: return true;
    }
}

/// Any negative draw counts as not yet made.
bool WaresFit(const CurrentGameData& run)
{
    return std::max({run.rndPowerIndex1, run.rndPowerIndex2, run.rndPowerIndex3}) < Count(Powers::catalog) &&
           std::max({run.rndPassiveItemIndex1, run.rndPassiveItemIndex2, run.rndPassiveItemIndex3}) <
               Count(PassiveItems::catalog) &&
           std::max({run.marketPrice, run.powersSellerPrice, run.rndDoorPrice}) <= LARGEST_AMOUNT;
}

} // namespace

std::optional<std::string> FindFlawInSavedRun(const CurrentGameData& run)
{
    if (!run.exist)
        return std::nullopt;
    const std::array lootCodes{run.rndTreasureSeed1, run.rndTreasureSeed2, run.rndTreasureSeed3, run.rndTreasureSeed4};
    const std::array amounts{run.gold, run.metalShard, run.herbs, run.fish, run.nbTimeMeetUselessGuy};

    const std::pair<bool, const char*> checks[] = {
        {Within(run.dungeonIndex, 0, Biomes::COUNT - 1), "there is no such dungeon"},
        {PlanFits(run), "the room plan does not fit the dungeon"},
        {RoomFits(run), "the room does not fit the plan"},
        {!run.combatLayout || LayoutFits(*run.combatLayout), "the enemies of the room do not fit"},
        {PowersFit(run.powersCatalogIndexes), "the powers do not fit the slots"},
        {Count(run.powerSlotLevels) == Constants::POWER_SLOT_COUNT &&
             AllWithin(run.powerSlotLevels, 1, HIGHEST_SLOT_LEVEL),
         "the slot levels are out of range"},
        {Count(run.passiveItemsCatalogIndexes) <= MOST_ITEMS &&
             AllIn(run.passiveItemsCatalogIndexes, PassiveItems::catalog),
         "the passive items do not fit the catalogue"},
        {AllIn(run.enemiesKilledCatalogIndex, Enemies::catalog), "a killed enemy is unknown"},
        {AllIn(run.powersSeenCatalogIndex, Powers::catalog), "a seen power is unknown"},
        {AllIn(run.passiveItemsSeenCatalogIndex, PassiveItems::catalog), "a seen item is unknown"},
        {WaresFit(run), "a ware or its price is out of range"},
        {std::ranges::all_of(lootCodes, LootCodeFits), "a chest holds something unknown"},
        {run.rndMysteryRoomChoice < 0 || run.roomType != RoomTypes::MYSTERY ||
             Contains(MysteryOutcomes::TABLE, run.rndMysteryRoomChoice),
         "the mystery outcome is unknown"},
        {run.health > 0 && run.maxHealth > 0 && AllWithin(std::array{run.health, run.maxHealth}, 0, LARGEST_AMOUNT),
         "the health is out of range"},
        // An item that costs armour leaves a hero who has none below zero until the next fight is won.
        {Within(run.armor, -MOST_ITEMS, MOST_ARMOR) && Within(run.maxArmor, 0, MOST_ARMOR),
         "the armour is out of range"},
        {AllWithin(amounts, -LARGEST_AMOUNT, LARGEST_AMOUNT), "an amount is out of range"},
        {Within(run.time, 0, LARGEST_AMOUNT), "the run's time is out of range"},
        {Within(run.difficultyMode, Constants::DIFFICULTY_EASY, Constants::DIFFICULTY_NORMAL),
         "the difficulty is unknown"},
    };
    for (const auto& [sound, flaw] : checks)
        if (!sound)
            return flaw;
    return std::nullopt;
}

void DiscardUnplayableRun(Save& save)
{
    if (!save.currentGameData.exist)
        return;
    if (const auto flaw = FindFlawInSavedRun(save.currentGameData)) {
        Log::Error(fmt::format("The saved run cannot be continued: {}", *flaw));
        save.DiscardCurrentGame();
    }
}

} // namespace qv
