/*
 * Builds the list of enemy kinds, looks kinds up in it, picks the boss of a biome and rolls for
 * extra drops. The list points into the game manager's resources, so CreateEnemiesCatalog has to
 * run before the lookups and the resources must outlive them. Both index functions search by name
 * first.
 */
#include "game/combat/enemies/Enemies.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/DungeonManager.h"

namespace qv::Enemies {

void CreateEnemiesCatalog(GameManager& gameManager)
{
#define QV_ENEMY_ENTRY(name) &gameManager.ressources->name,
    catalog = {QV_ENEMIES(QV_ENEMY_ENTRY)};
}

const EnemyTemplate* FindByEnemyName(std::string_view enemyName)
{
    const auto* found = FindEntry(catalog, enemyName, &EnemyTemplate::enemyName);
    return found ? *found : nullptr;
}

int GetCatalogIndex(const EnemyController& ctrl)
{
    return IndexOf(catalog, FindByEnemyName(ctrl.enemyName));
}

// The name decides and not the address, so a copy of a template finds its index too.
int GetCatalogIndex(const EnemyTemplate& enemy)
{
    return IndexOf(catalog, FindByEnemyName(enemy.enemyName));
}

const EnemyTemplate& GetBossByBiome(int biome, int roomCounter, const GameManager& gameManager)
{
    const Ressources& kinds = *gameManager.ressources;
    switch (biome) {
    case Biomes::GREENLANDS_INTERIOR: return kinds.cyclops;
    case Biomes::SNOW: return kinds.faerieDragon;
    case Biomes::SNOW_INTERIOR: return kinds.wizard;
    case Biomes::SNOW_MOUNTAIN: return kinds.frostGiant;
    case Biomes::SNOW_VILLAGE: return kinds.planetar;
    case Biomes::SWAMP_INTERIOR: return kinds.lich;
    case Biomes::SWAMP: return kinds.deathKnight;
    case Biomes::DESERT: return kinds.youngGreenDragon;
    case Biomes::DESERT_INTERIOR: return kinds.djinn;
    case Biomes::DESERT_MOUNTAIN: return kinds.purpleWorm;
    case Biomes::DESERT_VILLAGE: return kinds.efreet;
    case Biomes::VOLCANO:
        // If nbRoomsNormalDungeon is 30, room 29 still gets the red dragon and room 30 the black
        // one.
        return roomCounter < gameManager.dungeonManager->nbRoomsNormalDungeon ? kinds.adultRedDragon
                                                                              : kinds.ancientBlackDragon;
    default: return kinds.ogre;
    }
}

int RollExtraDrop(int skillLevel)
{
    // Level 0 skips the roll, and higher levels all share one chance: a roll of 75 gives 0, a roll
    // of 76 gives 1.
    return skillLevel > 0 && Random::Range(0, 100) > 75 ? 1 : 0;
}

} // namespace qv::Enemies
