/*
 * Places the doors that lead out of a room and carries the hero through the one chosen. Each door
 * is created with its room type and price, where only a mystery room can cost gold. Entering
 * checks that the hero is free to go, takes the payment, walks, collects leftover loot, and then
 * either leaves the dungeon or saves and loads the next room. The mystery price and the
 * achievements live in the saved data, so both outlast the room.
 */
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"

namespace qv {
namespace {

constexpr int LOWEST_MYSTERY_PRICE = 6;
constexpr int HIGHEST_MYSTERY_PRICE = 11;
constexpr float LOW_TIME_SECONDS = 180;
constexpr float LOWER_TIME_SECONDS = 120;

// Gives the distance between neighbouring door centres. One or two doors can stand wide apart,
// while three or more move closer together by an amount that depends on the biome.
float DoorSpacing(int count, int biome)
{
    if (count < 3)
        return 3.6f;
    return biome == Biomes::DESERT || biome == Biomes::VOLCANO ? 2.8f : 2.5f;
}

/// What leaving the first dungeon now would newly unlock.
std::vector<std::string> FirstDungeonAchievements(const GameManager& gameManager)
{
    std::vector<std::string> keys;
    // The two time limits are nested: a run of 100 seconds earns both keys, one of 150 seconds
    // only the first.
    if (gameManager.RunTime() <= LOW_TIME_SECONDS)
        keys.emplace_back("firstLevelLowTime");
    if (gameManager.RunTime() <= LOWER_TIME_SECONDS)
        keys.emplace_back("firstLevelLowerTime");
    if (!gameManager.player->hasTakenDamage)
        keys.emplace_back("firstLevelFullHealth");
    // Keys already earned are dropped, so this must run before the new ones are triggered. An
    // empty result means there is no banner to show.
    std::erase_if(keys, [&gameManager](const auto& key) { return gameManager.Saved().GetAchievementByKey(key); });
    return keys;
}

} // namespace

void RoomsManager::CreateDoors(const std::vector<int>& choices)
{
    const int count = Count(choices);
    // Centres the row on x = 0. Two doors stand at -1.8 and 1.8, three with a spacing of 2.5 at
    // -2.5, 0 and 2.5. Dividing by 2.0f matters: with whole numbers two doors would land at 0 and
    // 3.6.
    for (int i = 0; i < count; ++i)
        AddDoor(choices[i], (i - (count - 1) / 2.0f) * DoorSpacing(count, CurrentBiome()));
}

DoorController& RoomsManager::AddDoor(int nextRoomType, float x)
{
    DoorController& door = gameManager->ressources->door(*roomContainer);
    door.Init(nextRoomType, CurrentBiome(), PriceOfDoor(nextRoomType));
    door.Owner().position = {x, DoorController::HEIGHT};
    return door;
}

int RoomsManager::PriceOfDoor(int nextRoomType)
{
    if (nextRoomType != RoomTypes::MYSTERY || Saved().skillsData.freeMysteryRoom > 0)
        return 0;
    int& price = Saved().currentGameData.rndDoorPrice;
    // A negative price means none has been drawn yet. The draw, from 6 to 11 with both ends
    // included, is saved at once, so reloading the run can't roll a cheaper door.
    if (price < 0) {
        price = Random::Range(LOWEST_MYSTERY_PRICE, HIGHEST_MYSTERY_PRICE + 1);
        Saved().SaveCurrentGame();
    }
    return price;
}

Task RoomsManager::EnterDoor(Handle<DoorController> door)
{
    // Nothing has been paid or changed at this point, so a refused tap leaves no trace.
    if (gameManager->currentRoomMode != Constants::MODE_CHILL || !gameManager->userInputEnable ||
        gameManager->blockingPanelOpen)
        co_return;
    if (door->priceToEnter > 0) {
        if (Hero().gold < door->priceToEnter) {
            Audio().cannotEquip->Play();
            door->CantPayPriceAnim();
            co_return;
        }
        // Payment comes before the first co_await, so no other code can spend the gold between the
        // check and the deduction.
        Hero().gold -= door->priceToEnter;
        door->PayPriceAnim();
    }
    Audio().doorClick->Play();
    // Input is closed before the walk suspends this task. A second tap on a door then fails the
    // test at the top instead of paying and loading twice.
    gameManager->userInputEnable = false;
    co_await Hero().WalkToTheDoor(door, currentRoom.type);
    // A chest's gold or a harvest may still lie about, and it was the hero's once it was shown.
    co_await Hero().LootWhatIsLeft();

    if (door->nextRoomType == RoomTypes::EXIT) {
        LeaveDungeon();
        co_return;
    }
    // Raised before the layout is generated and the state is saved, since both are meant for the
    // room being entered.
    ++roomCounter;
    // Every room gets a layout, since a mystery room may turn out to be a fight.
    const Room room(door->nextRoomType, gameManager->dungeonManager->GetNextRoomChoices(),
                    CombatLayouts::GenerateRandomLayout(CurrentBiome(), roomCounter, *gameManager));
    // Saved before loading, so a run interrupted during LoadRoom is stored with the new room and
    // its layout.
    gameManager->saveManager->SaveGameState(*gameManager, room);
    co_await LoadRoom(room, false);
}

void RoomsManager::LeaveDungeon()
{
    // Collected before LoadNextDungeon, because the test depends on the biome being left. When
    // several keys are unlocked, all are triggered but only the last gets the banner.
    std::vector<std::string> unlocked;
    if (CurrentBiome() == Biomes::GREENLANDS_INTERIOR)
        unlocked = FirstDungeonAchievements(*gameManager);
    for (const std::string& key : unlocked)
        gameManager->TriggerAchievement(key);

    gameManager->dungeonManager->LoadNextDungeon(false);
    // The departure has just cleared the interface, and the banner with it.
    if (!unlocked.empty())
        gameManager->ShowAchievementNotif(unlocked.back());
}

} // namespace qv
