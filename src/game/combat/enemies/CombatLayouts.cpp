/*
 * Decides which enemies a room holds. `CreateGenParams` fills a table with the enemy counts and
 * kinds of each biome and must run before `GenerateRandomLayout`, which draws a count, then picks
 * that many enemies within the limit of each kind. The result holds catalog indices instead of
 * pointers, so it can be saved with the run.
 */
#include "game/combat/enemies/CombatLayouts.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/Biomes.h"

namespace qv::CombatLayouts {
namespace {

// This room still belongs to the opening.
constexpr int LAST_OPENING_ROOM = 4;
constexpr Vec2 LONE_ENEMY_POSITION{0, 1};

int DrawEnemyCount(const std::vector<int>& counts, bool easy)
{
    const int count = Random::Pick(counts);
    // Easy mode leaves out the last entry, and as the lists ascend, that is a largest count. {1,
    // 2, 2, 2, 3} can then give no 3. Each list needs at least two entries for this.
    return easy ? counts[Random::Range(0, Count(counts) - 1)] : count;
}

} // namespace

void CreateGenParams(GameManager& gameManager)
{
    // The table keeps pointers to these templates, so the resources must outlive it.
    const Ressources& e = *gameManager.ressources;
    // clang-format off
    genParams = {
        {Biomes::GREENLANDS_INTERIOR, {1, 1, 2, 2},
         {{&e.slime, 3}, {&e.bat, 3}, {&e.skeleton, 2}, {&e.goblin, 1}}},
        {Biomes::GREENLANDS, {1, 2, 2, 2, 3},
         {{&e.slime, 3}, {&e.bat, 3}, {&e.skeleton, 3}, {&e.goblin, 2}, {&e.wolfRider, 1}}},
        {Biomes::SNOW, {2, 2, 3, 3},
         {{&e.frostSalamander, 3}, {&e.redCap, 3}, {&e.bheurHag, 2}}},
        {Biomes::SNOW_INTERIOR, {2, 3, 3, 3, 4},
         {{&e.frostSalamander, 4}, {&e.redCap, 4}, {&e.bheurHag, 3}, {&e.blueWyrmling, 3}}},
        {Biomes::SNOW_MOUNTAIN, {3, 3, 4, 4},
         {{&e.frostSalamander, 4}, {&e.redCap, 4}, {&e.bheurHag, 4}, {&e.blueWyrmling, 4}, {&e.iceGolem, 3}}},
        {Biomes::SNOW_VILLAGE, {3, 4, 4, 4, 5},
         {{&e.frostSalamander, 5}, {&e.redCap, 5}, {&e.bheurHag, 5},
          {&e.blueWyrmling, 5}, {&e.iceGolem, 4}, {&e.iceGolem, 4}}},
        {Biomes::SWAMP_INTERIOR, {4, 4, 5, 5},
         {{&e.rabbitSoldier, 5}, {&e.pixie, 5}, {&e.gog, 3}, {&e.vampire, 2}, {&e.vampire, 2}}},
        {Biomes::SWAMP, {4, 5, 5, 5, 6},
         {{&e.rabbitSoldier, 6}, {&e.pixie, 6}, {&e.gog, 4}, {&e.vampire, 4}, {&e.orc, 3}, {&e.medusa, 3}}},
        {Biomes::DESERT, {5, 5, 6, 6},
         {{&e.serpentFly, 6}, {&e.bulette, 6}, {&e.mummy, 4}}},
        {Biomes::DESERT_INTERIOR, {5, 6, 6, 6, 7},
         {{&e.serpentFly, 7}, {&e.bulette, 7}, {&e.mummy, 5}, {&e.lizardfolk, 4}, {&e.lizardfolk, 4}}},
        {Biomes::DESERT_MOUNTAIN, {5, 6, 6, 7, 7},
         {{&e.serpentFly, 7}, {&e.bulette, 7}, {&e.mummy, 6}, {&e.lizardfolk, 5}, {&e.anubisWarrior, 4}}},
        {Biomes::DESERT_VILLAGE, {6, 6, 7, 7},
         {{&e.serpentFly, 7}, {&e.bulette, 7}, {&e.mummy, 7},
          {&e.lizardfolk, 6}, {&e.anubisWarrior, 5}, {&e.anubisWarrior, 5}}},
        {Biomes::VOLCANO, {5, 5, 6, 6, 6, 7, 7, 8},
         {{&e.hellhound, 6}, {&e.imp, 6}, {&e.satyr, 5}, {&e.demon, 4}, {&e.griffin, 4}}},
    };
    // clang-format on
}

CombatLayout GenerateRandomLayout(int biome, int roomCounter, const GameManager& gameManager)
{
    const CombatLayoutGenParams* found = FindEntry(genParams, biome, &CombatLayoutGenParams::biome);
    // An unknown biome borrows the first entry, so that one also serves as the default. The layout
    // still keeps the biome that was asked for.
    const CombatLayoutGenParams& params = found ? *found : genParams.front();
    const bool firstBiome = biome == Biomes::GREENLANDS_INTERIOR;
    // The opening rooms of the first biome hold one enemy and get the lower difficulty, whatever
    // the table says.
    const bool opening = firstBiome && roomCounter <= LAST_OPENING_ROOM;
    const int count = opening ? 1 : DrawEnemyCount(params.nbEnemiesRepartition, gameManager.IsEasy());
    const EnemyTemplate* barred = firstBiome && gameManager.IsEasy() ? &gameManager.ressources->goblin : nullptr;

    std::vector<const EnemyTemplate*> chosen;
    for (int i = 0; i < count; ++i) {
        // Built anew for each pick, as a kind drops out on reaching its limit. In the first biome
        // a goblin can be picked once and is then no longer eligible.
        std::vector<const EnemyTemplate*> eligible;
        for (const auto& [kind, most] : params.enemiesByMaxInRoom)
            if (kind != barred && std::ranges::count(chosen, kind) < most)
                eligible.push_back(kind);
        // When all kinds are used up, the room gets fewer enemies than were drawn.
        if (!eligible.empty())
            chosen.push_back(Random::Pick(eligible));
    }

    CombatLayout layout{.biome = biome, .difficulty = opening ? 1 : 2};
    for (const EnemyTemplate* kind : chosen) {
        const int index = Enemies::GetCatalogIndex(*kind);
        // A single enemy gets the fixed place. Several are marked for random positions, and their
        // coordinates are not set here.
        layout.enemies.push_back(count == 1 ? EnemyWithPosition(index, LONE_ENEMY_POSITION) : EnemyWithPosition(index));
    }
    return layout;
}

} // namespace qv::CombatLayouts
