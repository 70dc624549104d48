/*
 * Empties the dungeon room of what was put into it, either all at once or one kind at a time.
 * Enemies leave through their own Remove, decoration is taken from the list the manager keeps of
 * it, and the remaining kinds are destroyed by controller type.
 */
#include "engine/scene/Scene.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/ResourcePickups.h"
#include "game/dungeon/loot/TreasureController.h"

namespace qv {

void RoomsManager::ClearSpawnedItems()
{
    RemoveAllEnemies();
    RemoveAllDoors();
    RemoveAllItemPickup();
    RemoveAllGoldCoins();
    RemoveAllTreasures();
    RemoveAllDecoration();
    RemoveAllMetalShards();
    RemoveAllMetalRock();
    RemoveAllHerbs();
    RemoveAllFishes();
    RemoveAllHerbsBush();
    RemoveAllUnlockScrolls();
}

void RoomsManager::RemoveAllEnemies()
{
    for (EnemyController* enemy : FindAll<EnemyController>())
        enemy->Remove();
}

void RoomsManager::RemoveAllDecoration()
{
    // A piece can be gone while its handle is still listed, so an empty handle is passed over.
    for (const Handle<Object>& decoration : currentDecoration)
        if (decoration)
            decoration->Destroy();
    // AddRandomDecoration picks the wall from whether this list's size is even, so emptying it
    // makes the next decoration start at the right wall again. It also keeps old pieces out of the
    // overlap test.
    currentDecoration.clear();
}

// clang-format off
void RoomsManager::RemoveAllDoors()         { DestroyAll<DoorController>(); }
void RoomsManager::RemoveAllItemPickup()    { DestroyAll<ItemPickupController>(); }
void RoomsManager::RemoveAllGoldCoins()     { DestroyAll<GoldCoinController>(); }
void RoomsManager::RemoveAllTreasures()     { DestroyAll<TreasureController>(); }
void RoomsManager::RemoveAllMetalShards()   { DestroyAll<MetalShardController>(); }
void RoomsManager::RemoveAllMetalRock()     { DestroyAll<MetalRockController>(); }
void RoomsManager::RemoveAllHerbs()         { DestroyAll<HerbController>(); }
void RoomsManager::RemoveAllFishes()        { DestroyAll<FishController>(); }
void RoomsManager::RemoveAllHerbsBush()     { DestroyAll<HerbsBushController>(); }
void RoomsManager::RemoveAllUnlockScrolls() { DestroyAll<UnlockScrollController>(); }
// clang-format on

} // namespace qv
