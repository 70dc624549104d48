/*
 * Prepares the room the hero has just entered. Most rooms are lasting objects that are switched on
 * and initialised, while combat rooms are filled with decoration, enemies and a board. SetupRoom
 * picks the setup by room type, and SetupMysteryRoom first settles what the mystery is and then
 * mostly goes through SetupRoom too. Random results are kept in the saved run, where a negative
 * number stands for not drawn yet, so a reloaded room shows the same thing.
 */
#include "game/abilities/PassiveItems.h"
#include "game/combat/board/GridController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"
#include "game/core/save/Save.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/MysteryOutcomes.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/BlacksmithController.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/dungeon/rooms/DevilWheelRoomController.h"
#include "game/dungeon/rooms/FirecampController.h"
#include "game/dungeon/rooms/FishingRoomController.h"
#include "game/dungeon/rooms/HerbsRoomController.h"
#include "game/dungeon/rooms/MiningRoomController.h"
#include "game/dungeon/rooms/NothingRoomController.h"
#include "game/dungeon/rooms/PowersSellerContoller.h"
#include "game/dungeon/rooms/ShopRoomController.h"
#include "game/dungeon/rooms/SkipRoomController.h"
#include "game/dungeon/rooms/StartingRoomController.h"
#include "game/dungeon/rooms/TraderRoomController.h"
#include "game/dungeon/rooms/TreasureRoomController.h"

namespace qv {
namespace {

constexpr int MEETINGS_FOR_ACHIEVEMENT = 4;
constexpr Vec2 MYSTERY_ITEM_PLACE{0, 0.4f};

// Returns the controller itself so that the setups below can switch a room on and initialise it in
// one expression. The handle is dereferenced without a test, so the room must exist.
template <class Controller> Controller& SwitchOn(const Handle<Controller>& room)
{
    room->SetActive(true);
    return *room;
}

} // namespace

// The setups only ever switch a room on, so this has to run between two rooms or both would show.
// A new kind of lasting room must be added to the list here as well as to SetupRoom.
void RoomsManager::SwitchRoomsOff()
{
    for (const ObjectRef& room : std::initializer_list<ObjectRef>{
             firecamp, blacksmith, powersSeller, shopRoom, treasureRoom, bossRoom, startingRoom, nothingRoom,
             devilWheelRoom, miningRoom, skipRoom, herbsRoom, fishingRoom, traderRoom})
        room->SetActive(false);
}

// The room is taken by value because a coroutine keeps its parameters across each co_await,
// whereas a reference could outlive the caller's object. Types without a case, such as NOTHING,
// set up nothing here; SetupMysteryRoom handles that one itself.
Task RoomsManager::SetupRoom(Room room)
{
    switch (room.type) {
    case RoomTypes::STARTING: SetupStartingRoom(); break;
    case RoomTypes::COMBAT: co_await SetupCombatRoom(room); break;
    case RoomTypes::FIRECAMP: SetupFirecampRoom(); break;
    case RoomTypes::BLACKSMITH: SetupBlacksmithRoom(); break;
    case RoomTypes::SHOP: SetupShopRoom(); break;
    case RoomTypes::TREASURE: SetupTreasureRoom(); break;
    case RoomTypes::POWERS_SELLER: SetupPowersSellerRoom(); break;
    case RoomTypes::BOSS: co_await SetupBossRoom(CurrentBiome()); break;
    case RoomTypes::TEST: SetupTestRoom(); break;
    case RoomTypes::DEVIL_WHEEL: SetupDevilWheelRoom(); break;
    case RoomTypes::MINING: co_await SetupMiningRoom(); break;
    case RoomTypes::SKIP: SetupSkipRoom(); break;
    case RoomTypes::HERBS: co_await SetupHerbsRoom(); break;
    case RoomTypes::FISHING: SetupFishingRoom(); break;
    case RoomTypes::TRADER: SetupTraderRoom(); break;
    default: break;
    }
}

// clang-format off
void RoomsManager::SetupStartingRoom()      { SwitchOn(startingRoom).Init(); }
// The firecamp object is reused from one visit to the next, so its used mark has to be cleared
// each time.
void RoomsManager::SetupFirecampRoom()      { SwitchOn(firecamp).firecampUsed = false; }
void RoomsManager::SetupBlacksmithRoom()    { SwitchOn(blacksmith); }
void RoomsManager::SetupShopRoom()          { SwitchOn(shopRoom).Init(); }
void RoomsManager::SetupTreasureRoom()      { SwitchOn(treasureRoom).Init(); }
void RoomsManager::SetupPowersSellerRoom()  { SwitchOn(powersSeller).Init(); }
void RoomsManager::SetupNothingRoom()       { SwitchOn(nothingRoom).Init(); }
void RoomsManager::SetupDevilWheelRoom()    { SwitchOn(devilWheelRoom).Init(); }
void RoomsManager::SetupSkipRoom()          { SwitchOn(skipRoom).Init(); }
void RoomsManager::SetupFishingRoom()       { SwitchOn(fishingRoom).Init(); }
void RoomsManager::SetupTraderRoom()        { SwitchOn(traderRoom).Init(); }
// This one and the two below are plain functions, not coroutines: the room is switched on during
// the call, and the task from Init is handed to the caller, who must await it.
Task RoomsManager::SetupBossRoom(int biome) { return SwitchOn(bossRoom).Init(biome); }
Task RoomsManager::SetupMiningRoom()        { return SwitchOn(miningRoom).Init(); }
Task RoomsManager::SetupHerbsRoom()         { return SwitchOn(herbsRoom).Init(); }
// clang-format on

Task RoomsManager::SetupCombatRoom(Room room)
{
    if (CurrentBiome() != Biomes::VOLCANO)
        co_await AddRandomDecoration();
    // A run resumed after its fight gets the decoration back, but neither the enemies nor the
    // board.
    if (Saved().currentGameData.fightDone)
        co_return;
    // Enemies are awaited one at a time. Each random place is tested against the enemies already
    // standing, so the order lets later ones avoid earlier ones. The board follows once all have
    // been handled.
    for (const EnemyWithPosition& enemy : room.combatLayout.enemies)
        co_await SpawnEnemy(enemy);
    co_await gameManager->gridController->InstantiateBoardFromPerms();
}

void RoomsManager::SetupTestRoom()
{
    // Six chests in two rows of three, each holding a passive item.
    for (const float y : {1.5f, -0.5f}) {
        for (const float x : {-1.8f, 0.0f, 1.8f}) {
            TreasureController& chest = gameManager->ressources->treasure(*roomContainer);
            chest.Owner().position = {x, y};
            chest.Init(TreasureLootType::PASSIVE_ITEM, 0);
        }
    }
}

TaskOf<Room> RoomsManager::SetupMysteryRoom(Room room)
{
    const int stored = Saved().currentGameData.rndMysteryRoomChoice;
    // Zero and above is a stored outcome and is used again; a negative value leads to a draw.
    // OutcomeHere is applied to both, so a stored outcome that doesn't fit this biome is replaced
    // as well.
    const int outcome = OutcomeHere(stored >= 0 ? stored : DrawMysteryOutcome());
    // A free item is no room of its own, so the room goes back with its type unchanged. For the
    // other outcomes the caller gets the type that was revealed and should go on with the returned
    // room, not the one it passed.
    if (outcome == MysteryOutcomes::FREE_ITEM) {
        OfferMysteryItem();
        co_return room;
    }

    room.type = outcome;
    Audio().EnterRoom(CurrentBiome(), outcome);
    // A boss met in a mystery room is asked for with the biome number one below the current one,
    // while a regular boss room uses the current one. That is why this case doesn't go through
    // SetupRoom.
    if (outcome == RoomTypes::BOSS)
        co_await SetupBossRoom(CurrentBiome() - 1);
    else if (outcome == RoomTypes::NOTHING)
        SetupNothingRoom();
    else
        co_await SetupRoom(room);
    co_return room;
}

int RoomsManager::DrawMysteryOutcome()
{
    // Shuffle works on a local copy, so the shared table keeps its order.
    auto outcomes = MysteryOutcomes::TABLE;
    CurrentGameData& run = Saved().currentGameData;
    run.rndMysteryRoomChoice = OutcomeHere(Random::Pick(Utils::Shuffle(outcomes)));
    // The counter only moves when the outcome is NOTHING, because && skips the increment
    // otherwise. Comparing with == triggers the achievement at the fourth meeting and not again at
    // the fifth. Meetings count when drawn, so reloading the room adds none.
    if (run.rndMysteryRoomChoice == RoomTypes::NOTHING && ++run.nbTimeMeetUselessGuy == MEETINGS_FOR_ACHIEVEMENT)
        gameManager->TriggerAchievement("meetUselessGuy");
    // Stores the outcome and the meeting counter together.
    Saved().SaveCurrentGame();
    return run.rndMysteryRoomChoice;
}

int RoomsManager::OutcomeHere(int outcome) const
{
    // The carpet flies on to the next dungeon, and after the volcano there is none: it would end the run
    // as a win without the final boss. There its owner has nothing to offer, like the useless guy. A run
    // saved with the carpet drawn here meets him too.
    if (outcome == RoomTypes::SKIP && CurrentBiome() == Biomes::VOLCANO)
        return RoomTypes::NOTHING;
    return outcome;
}

void RoomsManager::OfferMysteryItem()
{
    // A reference into the saved run, so the assignment below is what gets saved.
    int& index = Saved().currentGameData.rndPassiveItemIndex1;
    if (index < 0) {
        const PassiveItem* drawn = PassiveItems::GetRandomNonTakenPassiveItem(*gameManager);
        // With no item left to offer, the index stays negative and the room stays empty.
        if (!drawn)
            return;
        index = PassiveItems::GetPassiveItemIndex(drawn);
        Saved().SaveCurrentGame();
    }
    ItemPickupController::Offer(*gameManager, PassiveItems::catalog.at(index), MYSTERY_ITEM_PLACE);
}

} // namespace qv
