#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"
#include "game/dungeon/Room.h"

#include <string_view>

namespace qv {

class BlacksmithController;
class BossRoomController;
class DevilWheelRoomController;
class DoorController;
class EnemyController;
class FirecampController;
class FishController;
class FishingRoomController;
class GoldCoinController;
class HerbController;
class HerbsRoomController;
class MetalShardController;
class MiningRoomController;
class NothingRoomController;
class PowersSellerContoller;
class ShopRoomController;
class SkipRoomController;
class StartingRoomController;
class TraderRoomController;
class TreasureRoomController;

/// Shows the rooms of the current dungeon. Loading a room clears the last one away, switches on the
/// component of its type, puts up the doors and walks the hero in; a door leads to the next load.
class RoomsManager : public GameComponent {
public:
    /// Everything that a room spawns is created under it.
    Handle<Object> roomContainer;
    Room currentRoom;
    /// The slot of the dungeon's plan that is being played, 0 being the starting room.
    int roomCounter = 0;
    std::vector<Handle<Object>> currentDecoration;

    Handle<FirecampController> firecamp;
    Handle<BlacksmithController> blacksmith;
    Handle<PowersSellerContoller> powersSeller;
    Handle<ShopRoomController> shopRoom;
    Handle<TreasureRoomController> treasureRoom;
    Handle<BossRoomController> bossRoom;
    Handle<StartingRoomController> startingRoom;
    Handle<NothingRoomController> nothingRoom;
    Handle<DevilWheelRoomController> devilWheelRoom;
    Handle<MiningRoomController> miningRoom;
    Handle<SkipRoomController> skipRoom;
    Handle<HerbsRoomController> herbsRoom;
    Handle<FishingRoomController> fishingRoom;
    Handle<TraderRoomController> traderRoom;

    // The backdrops, which have a parent to themselves
    Handle<Object> defaultLook, greenLandsLook, snowLook, snowMountainLook, snowVillageLook, desertLook,
        desertMountainLook, swampLook, volcanoLook, volcanoP2Look, volcanoFinalBossLook, interiorLook1, interiorLook2,
        interiorLook3, interiorLook4;

    /// With `skipAnimation` there is no transition and no walk in. The caller takes the snapshot first.
    Task LoadRoom(Room room, bool skipAnimation);
    void SwitchRoomsOff();
    /// Starts the attack timers of every enemy.
    void EnemiesWillAttack();
    static std::string_view GetRoomName(int roomType);

    // Doors
    /// Puts a door into the top wall, `x` units from its middle.
    DoorController& AddDoor(int nextRoomType, float x = 0);
    Task EnterDoor(Handle<DoorController> door);

    // Spawning
    /// None when no free place was found.
    TaskOf<Handle<EnemyController>> SpawnEnemy(EnemyWithPosition enemyWithPos);
    Task AddRandomDecoration();
    std::vector<Handle<GoldCoinController>> DropGolds(int nb, Vec2 pos);
    std::vector<Handle<MetalShardController>> DropMetals(int nb, Vec2 pos);
    std::vector<Handle<HerbController>> DropHerbs(int nb, Vec2 pos);
    std::vector<Handle<FishController>> DropFishes(int nb, Vec2 pos);

    // Clearing
    void ClearSpawnedItems();
    void RemoveAllEnemies();
    void RemoveAllDoors();
    void RemoveAllItemPickup();
    void RemoveAllGoldCoins();
    void RemoveAllTreasures();
    void RemoveAllDecoration();
    void RemoveAllMetalShards();
    void RemoveAllMetalRock();
    void RemoveAllHerbs();
    void RemoveAllFishes();
    void RemoveAllHerbsBush();
    void RemoveAllUnlockScrolls();

private:
    void Start() override { SwitchRoomsOff(); }
    int CurrentBiome() const;

    // Loading
    Task PlayTransition();
    Handle<Object> CurrentLook() const;
    void ShowCurrentLook();
    Task WalkIn();
    Task BeginFight();
    /// Whether the room holds a fight that is not yet won.
    bool FightAhead() const;

    // Setting up
    Task SetupRoom(Room room);
    Task SetupCombatRoom(Room room);
    Task SetupBossRoom(int biome);
    Task SetupMiningRoom();
    Task SetupHerbsRoom();
    void SetupStartingRoom();
    void SetupFirecampRoom();
    void SetupBlacksmithRoom();
    void SetupShopRoom();
    void SetupTreasureRoom();
    void SetupPowersSellerRoom();
    void SetupNothingRoom();
    void SetupDevilWheelRoom();
    void SetupSkipRoom();
    void SetupFishingRoom();
    void SetupTraderRoom();
    void SetupTestRoom();
    /// Gives the room as it turned out to be.
    TaskOf<Room> SetupMysteryRoom(Room room);
    /// What a mystery outcome becomes in the current dungeon.
    int OutcomeHere(int outcome) const;
    int DrawMysteryOutcome();
    void OfferMysteryItem();

    // Doors
    void CreateDoors(const std::vector<int>& choices);
    int PriceOfDoor(int nextRoomType);
    void LeaveDungeon();
};

} // namespace qv
