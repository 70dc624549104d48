/*
 * Offers test helpers on the game manager: starting a test game, striking down the active enemies,
 * and logging what the layout generator yields. The log goes through each biome, generates batches
 * of rooms and turns the enemy counts and names into percentages.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/GameManager.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/TestGame.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int ROOMS_PER_REPORT = 15;
constexpr int REPORTS_PER_BIOME = 3;
// Indexed by biome number, so the order must follow that of `Biomes`. The array's size does not
// catch a missing name, which would leave a null pointer at the end.
constexpr std::array<const char*, Biomes::COUNT> BIOME_NAMES{
    "GREENLANDS_INTERIOR", "GREENLANDS",     "SNOW",   "SNOW_INTERIOR", "SNOW_MOUNTAIN",
    "SNOW_VILLAGE",        "SWAMP_INTERIOR", "SWAMP",  "DESERT",        "DESERT_INTERIOR",
    "DESERT_MOUNTAIN",     "DESERT_VILLAGE", "VOLCANO"};

/// A line for each different entry, in the order first met, with its share of them all.
std::string Shares(const std::vector<std::string>& entries)
{
    std::string lines;
    // Only the first occurrence of an entry writes a line. The percentage is an integer division
    // that rounds down, so one room in 15 shows as 6% and the shares may add up to less than 100.
    for (int i = 0; i < Count(entries); ++i)
        if (IndexOf(entries, entries[i]) == i)
            lines +=
                fmt::format("  {} : {}%\n", entries[i], std::ranges::count(entries, entries[i]) * 100 / Count(entries));
    return lines;
}

} // namespace

void GameManager::StartTestGame()
{
    TestGame::Start(*this);
}

void GameManager::KillAllEnemies()
{
    // The loop runs over a list made beforehand, so a death on the way does not change what it
    // iterates.
    for (EnemyController* enemy : GetActiveEnemies())
        enemy->TakeDamage(2000, true);
}

void GameManager::LogLayoutTestGeberation()
{
    std::string report;
    for (int biome = 0; biome < Biomes::COUNT; ++biome) {
        report += fmt::format("-------- {}\n", BIOME_NAMES[biome]);
        for (int i = 0; i < REPORTS_PER_BIOME; ++i)
            report += LogBiome(biome);
    }
    Log::Info(report);
}

std::string GameManager::LogBiome(int biome)
{
    std::vector<std::string> sizes, names;
    for (int room = 0; room < ROOMS_PER_REPORT; ++room) {
        // The room number runs from 0 to 14 in each batch, so one report covers a run of rooms,
        // not 15 samples of the same one.
        const CombatLayout layout = CombatLayouts::GenerateRandomLayout(biome, room, *this);
        sizes.push_back(fmt::format("{} enemies", layout.enemies.size()));
        for (const EnemyWithPosition& enemy : layout.enemies)
            names.push_back(Enemies::catalog[enemy.catalogIndex]->name);
    }
    return fmt::format("=== STATS\n{}---\n{}===\n\n", Shares(sizes), Shares(names));
}

} // namespace qv
