/*
 * Plays through dungeons without showing them, changing the real hero's gold, resources, items and
 * powers as it goes. PlayDungeon generates a plan and hands each slot to PlaySlot, which plays one
 * of the rooms on offer through the method for its kind. Skills decide gifts, prices and extra
 * drops. Each step adds to one report that grows over all dungeons, while goldSpent starts again
 * with each dungeon.
 */
#include "game/dungeon/RunSimulation.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int POTION_PRICE = 10;

// Each prop yields 3 to 9, so two props bring 6 to 18.
int Harvest(int props)
{
    int total = 0;
    for (int i = 0; i < props; ++i)
        total += Random::Range(3, 10);
    return total;
}

} // namespace

// Hero and skills are references to the live game, so the player must already exist and be
// initialised, and the game manager must outlive the simulation.
RunSimulation::RunSimulation(GameManager& _gameManager)
    : gameManager(_gameManager), hero(*_gameManager.player), skills(_gameManager.Saved().skillsData)
{
}

void RunSimulation::PlayDungeon(int dungeonIndex)
{
    report += fmt::format("\n\n================ DUNGEON {}", dungeonIndex);
    // The order is gold, metal shards, fishes, herbs; the tallies below read the entries by index.
    const std::array before{hero.gold, hero.metalShard, hero.fish, hero.herbs};
    goldSpent = 0;

    const RoomPlan plan = gameManager.dungeonManager->GenerateDungeon(dungeonIndex);
    for (int slot = 0; slot < Count(plan); ++slot)
        PlaySlot(dungeonIndex, slot, plan[slot]);

    const auto tally = [this](const char* name, int found, int total) {
        report += fmt::format("\n ___ found {0} {1} | gameManager.player {1} : {2}", found, name, total);
    };
    // Spent gold is added back to show what was found: going from 50 to 40 after spending 30 means
    // 20 were found. The other resources are never spent here, so their plain difference is
    // enough.
    tally("golds", hero.gold - before[0] + goldSpent, hero.gold);
    tally("metal shards", hero.metalShard - before[1], hero.metalShard);
    tally("fishes", hero.fish - before[2], hero.fish);
    tally("herbs", hero.herbs - before[3], hero.herbs);
}

void RunSimulation::PlaySlot(int biome, int roomCounter, const std::vector<int>& choices)
{
    const auto offers = [&choices](int roomType) { return Contains(choices, roomType); };
    // Only the first dungeon's starting room gives gifts, so they come once per run.
    const bool firstRoom = biome == 0 && offers(RoomTypes::STARTING);
    if (firstRoom)
        TakeGifts();

    // The order of this chain is the preference among doors: a slot offering both COMBAT and SHOP
    // is played as a shop, and a fight is taken only when nothing above it is offered. One branch
    // runs at most, and a slot with none of these types brings nothing.
    if (offers(RoomTypes::TREASURE) || (firstRoom && skills.treasureInStartingRoom > 0)) {
        OpenChest();
    } else if (offers(RoomTypes::MINING)) {
        Announce("MINING");
        // The roll runs from 0 to 99, so 81 to 99 give a third prop, which is 19 chances in 100.
        hero.metalShard += Harvest(Random::Range(0, 100) > 80 ? 3 : 2);
    } else if (offers(RoomTypes::HERBS)) {
        Announce("HERBS");
        hero.herbs += Harvest(5);
    } else if (offers(RoomTypes::FISHING)) {
        Announce("FISHING");
        hero.fish += 10;
    } else if (offers(RoomTypes::SHOP)) {
        Shop();
    } else if (offers(RoomTypes::POWERS_SELLER)) {
        BuyPowers();
    } else if (offers(RoomTypes::COMBAT)) {
        Fight(biome, roomCounter);
    } else if (offers(RoomTypes::BOSS)) {
        BeatBoss(biome, roomCounter);
    }
}

void RunSimulation::Announce(const char* room)
{
    report += fmt::format("\n---- {} ROOM", room);
}

void RunSimulation::TakeGifts()
{
    Announce("STARTING");
    if (skills.goldsInStartingRoom > 0)
        hero.gold += hero.GetNbCoinsInHeap();
    if (skills.passiveItemInStartingRoom > 0)
        TakeRandomItem();
    if (skills.powerInStartingRoom > 0)
        TakeRandomPower();
}

void RunSimulation::OpenChest()
{
    Announce("TREASURE");
    // Of 100 rolls, 91 to 99 give a power, 61 to 90 an item and the other 61 gold. When no item or
    // power is left, the chest brings nothing.
    const int roll = Random::Range(0, 100);
    if (roll > 90)
        TakeRandomPower();
    else if (roll > 60)
        TakeRandomItem();
    else
        hero.gold += 10 * hero.GetNbCoinLoot();
}

void RunSimulation::Shop()
{
    Announce("SHOP");
    const int goldBefore = hero.gold;
    // A potion is paid for whenever affordable, before the items, so it can leave too little gold
    // for them. Only its price is simulated.
    if (skills.freePotionShop <= 0 && hero.gold >= POTION_PRICE)
        hero.gold -= POTION_PRICE;
    for (const PassiveItem* item :
         PassiveItems::GetRandomNonTakenPassiveItems(gameManager, skills.threeItemsShop > 0 ? 3 : 2)) {
        // Marked as seen even when the hero can't afford it, since it was on display.
        hero.MarkSeen(*item);
        // Rarer items cost more: a dropWeight of 1 gives 10, and 0.4 gives 0.6 * 25 + 10 = 25.
        // Gold is checked anew for each item, after the earlier purchases.
        if (const int price = RoundToInt((1 - item->dropWeight) * 25 + 10); hero.gold >= price) {
            hero.gold -= price;
            hero.TakePassiveItem(*item);
        }
    }
    goldSpent += goldBefore - hero.gold;
}

void RunSimulation::BuyPowers()
{
    Announce("POWER SELLER");
    for (const Power* power : Powers::GetRandomNonTakenPowers(gameManager, skills.twoPowersShop > 0 ? 2 : 1)) {
        hero.MarkSeen(*power);
        // PlacePower changes the hero's slots, so it must come after the gold test; && keeps an
        // unaffordable power from being placed. A power that finds no place costs nothing. A
        // dropWeight of 0.6 gives a price of 0.4 * 75 + 30 = 60.
        if (const int price = RoundToInt((1 - power->dropWeight) * 75 + 30); hero.gold >= price && PlacePower(*power)) {
            hero.gold -= price;
            goldSpent += price;
        }
    }
}

void RunSimulation::Fight(int biome, int roomCounter)
{
    Announce("COMBAT");
    // Every fight is won: each enemy in the layout counts as killed and pays its loot, with no
    // loss to the hero.
    for (const EnemyWithPosition& enemy :
         CombatLayouts::GenerateRandomLayout(biome, roomCounter, gameManager).enemies) {
        hero.enemiesKilledCatalogIndex.push_back(enemy.catalogIndex);
        hero.gold += hero.GetNbCoinLoot();
        hero.metalShard += Enemies::RollExtraDrop(skills.enemiesDropMetal);
        hero.herbs += Enemies::RollExtraDrop(skills.enemiesDropHerbs);
        hero.fish += Enemies::RollExtraDrop(skills.enemiesDropFishes);
    }
}

void RunSimulation::BeatBoss(int biome, int roomCounter)
{
    Announce("BOSS");
    hero.enemiesKilledCatalogIndex.push_back(
        Enemies::GetCatalogIndex(Enemies::GetBossByBiome(biome, roomCounter, gameManager)));
    TakeRandomPower();
}

void RunSimulation::TakeRandomItem()
{
    // The result is null when no item is left to draw, and then nothing changes.
    if (const PassiveItem* item = PassiveItems::GetRandomNonTakenPassiveItem(gameManager)) {
        hero.MarkSeen(*item);
        hero.TakePassiveItem(*item);
    }
}

void RunSimulation::TakeRandomPower()
{
    if (const Power* power = Powers::GetRandomNonTakenPower(gameManager)) {
        hero.MarkSeen(*power);
        // The result is ignored on purpose: a free power that finds no place is simply left
        // behind, though it counts as seen.
        PlacePower(*power);
    }
}

bool RunSimulation::PlacePower(const Power& power)
{
    if (hero.HasFreePowerSlot()) {
        hero.TakePower(power);
        return true;
    }
    // Finds the first more common power, not the most common one. For a new weight of 0.6 and
    // carried weights of 0.5, 0.8 and 0.9, the 0.8 is replaced. Equal weights don't count, and
    // empty entries are skipped.
    const auto commoner = std::ranges::find_if(hero.equipedPowers, [&power](const Power* carried) {
        return carried && carried->dropWeight > power.dropWeight;
    });
    if (commoner == hero.equipedPowers.end())
        return false;
    *commoner = &power;
    return true;
}

} // namespace qv
