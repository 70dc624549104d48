/*
 * Draws the room plan of a dungeon and answers what lies behind the doors of the current room. A
 * plan is a list of slots, each holding the room types to choose from: one for a plain slot, two
 * at a fork. Slot 0 is the start, slot 13 a boss, the forks sit at 3, 6, 9 and 12, and the rest
 * are fights. The forks are filled from shuffled candidates, with fights in the gaps. The debug
 * report at the end draws plans in the same way.
 */
#include "engine/core/Log.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"

#include <fmt/format.h>

namespace qv {
namespace {

using namespace RoomTypes;

/// The slots that offer a choice between two doors.
constexpr std::array FORK_SLOTS{3, 6, 9, 12};
constexpr int DOORS_AT_A_FORK = 2;
constexpr std::array VOLCANO_SECOND_PART{COMBAT, COMBAT, COMBAT, FIRECAMP, COMBAT, COMBAT, BOSS};

using Forks = std::array<std::vector<int>, FORK_SLOTS.size()>;

// The three gathering rooms come in random order, each against a fight, so the hero meets the
// choice of all three. Slot 12 always offers the firecamp or the treasure.
Forks FirstDungeonForks()
{
    std::array gathering{HERBS, MINING, FISHING};
    Utils::Shuffle(gathering);
    return {{{gathering[0], COMBAT}, {gathering[1], COMBAT}, {gathering[2], COMBAT}, {FIRECAMP, TREASURE}}};
}

/// The rooms that every plan has come first. One that is listed twice has a better chance of a place.
std::vector<int> DrawCandidates(int biome)
{
    std::vector certain{SHOP, TREASURE, MYSTERY, TRADER};
    std::vector possible{DEVIL_WHEEL, SKIP, FIRECAMP, POWERS_SELLER, MINING, MINING, HERBS, HERBS, FISHING, FISHING};
    if (biome == Biomes::VOLCANO) {
        certain = {SHOP, TREASURE, MYSTERY};
        possible = {DEVIL_WHEEL, FIRECAMP, POWERS_SELLER, COMBAT, COMBAT};
    }
    Utils::Shuffle(Utils::Shuffle(certain));
    Utils::Shuffle(Utils::Shuffle(possible));
    // Each list is shuffled by itself and the certain rooms go first, because there are only 8
    // places and whatever comes after they are full is dropped.
    certain.insert(certain.end(), possible.begin(), possible.end());
    return certain;
}

/// Into one of the emptiest forks, if any has a door to spare.
void Place(int roomType, Forks& forks)
{
    // Forks without a door are tried before those with one, so the first four rooms land in four
    // different forks. In an ordinary dungeon these are the certain ones, which gives every fork
    // one of them.
    for (int doors = 0; doors < DOORS_AT_A_FORK; ++doors) {
        std::vector<std::vector<int>*> open;
        for (std::vector<int>& fork : forks)
            if (Count(fork) == doors)
                open.push_back(&fork);
        if (!open.empty()) {
            Random::Pick(open)->push_back(roomType);
            return;
        }
    }
}

Forks DrawForks(int biome)
{
    Forks forks;
    // A type already placed is passed over, so no type is drawn twice, even if it is listed twice.
    for (const int candidate : DrawCandidates(biome))
        if (std::ranges::none_of(forks, [candidate](const auto& fork) { return Contains(fork, candidate); }))
            Place(candidate, forks);
    // Needed in the volcano: its lists hold 7 different types for 8 places, so one door is left
    // over.
    for (std::vector<int>& fork : forks)
        if (Count(fork) < DOORS_AT_A_FORK)
            fork.push_back(COMBAT);
    return forks;
}

} // namespace

// 14 slots, or 14 + 7 = 21 for the volcano. It has to agree with what `GenerateDungeon` builds.
int DungeonManager::PlanLength(int biome)
{
    return nbRoomsNormalDungeon + (biome == Biomes::VOLCANO ? Count(VOLCANO_SECOND_PART) : 0);
}

RoomPlan DungeonManager::GenerateDungeon(int biome)
{
    RoomPlan plan(nbRoomsNormalDungeon, {COMBAT});
    plan.front() = {STARTING};
    plan.back() = {BOSS};

    const Forks forks = biome == Biomes::GREENLANDS_INTERIOR ? FirstDungeonForks() : DrawForks(biome);
    for (int i = 0; i < Count(forks); ++i)
        plan[FORK_SLOTS[i]] = forks[i];

    // Added after the boss was put in the last slot, so the volcano has one boss at slot 13 and
    // another at slot 20.
    if (biome == Biomes::VOLCANO)
        for (const int roomType : VOLCANO_SECOND_PART)
            plan.push_back({roomType});
    return plan;
}

std::vector<int> DungeonManager::GetNextRoomChoices() const
{
    const int next = gameManager->roomsManager->roomCounter + 1;
    // In an ordinary dungeon `roomCounter` 13 gives 14, which is past the end, so there are no
    // choices. In the volcano it leads on into the second part.
    return next < Count(currentDungeonRooms) ? currentDungeonRooms[next] : std::vector<int>();
}

void DungeonManager::PrintCurrentDungeon(const RoomPlan& dungeonRooms)
{
    std::string line;
    for (const std::vector<int>& slot : dungeonRooms)
        line += fmt::format("[ {} ] ", fmt::join(slot, " "));
    Log::Info(line);
}

void DungeonManager::GetEnemiesXPsByDungeon() const
{
    // Declared outside the loop, so the log shows the total up to and including each dungeon,
    // while the number of enemies is for that dungeon alone.
    int xp = 0;
    for (int index = 0; index < Count(dungeons); ++index) {
        const int biome = dungeons[index].biome;
        const RoomPlan plan = GenerateDungeon(biome);
        PrintCurrentDungeon(plan);

        std::vector<const EnemyTemplate*> met;
        for (int slot = 0; slot < Count(plan); ++slot) {
            // A fork with a fight behind one of its doors counts as that fight, so the total is
            // that of a hero who takes every fight on offer. Plans and layouts are drawn at
            // random, so it varies between calls.
            if (Contains(plan[slot], COMBAT)) {
                for (const auto& enemy : CombatLayouts::GenerateRandomLayout(biome, slot, *gameManager).enemies)
                    met.push_back(Enemies::catalog.at(enemy.catalogIndex));
            } else if (Contains(plan[slot], BOSS)) {
                met.push_back(&Enemies::GetBossByBiome(biome, slot, *gameManager));
            }
        }
        for (const EnemyTemplate* enemy : met)
            xp += enemy->xpReward;
        Log::Info(fmt::format("-- level {} -> xp : {} | nbEnemies : {}", index, xp, met.size()));
    }
}

} // namespace qv
