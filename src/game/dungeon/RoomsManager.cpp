/*
 * Loads a room of the current dungeon from start to finish: block input, hide the old room, clear
 * it, set up the new one, walk the hero in, and begin the fight if there is one. `roomCounter` has
 * to point at the new slot before `LoadRoom` is called, since the transition, the backdrop and the
 * doors' surroundings depend on it and nothing here advances it. Its value 0 and the volcano's
 * slot 14 are the special cases: the first opens a dungeon, the second starts a new ladder and a
 * new backdrop.
 */
#include "game/dungeon/RoomsManager.h"

#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/ui/LevelTransitionScreenController.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr Vec2 START_OF_THE_PATH{0, -16};
constexpr int SECOND_PART = DungeonManager::nbRoomsNormalDungeon;

// Indexed by the value of the room type, so a new type needs its name at the same place in this
// list.
constexpr std::array<std::string_view, RoomTypes::COUNT> ROOM_NAMES{
    "STARTING", "COMBAT", "FIRECAMP", "BLACKSMITH",  "SHOP",   "TREASURE", "POWERS_SELLER", "BOSS",    "EXIT",
    "MYSTERY",  "TEST",   "NOTHING",  "DEVIL_WHEEL", "MINING", "SKIP",     "HERBS",         "FISHING", "TRADER"};

} // namespace

std::string_view RoomsManager::GetRoomName(int roomType)
{
    // `at` throws for a number that is no room type.
    return ROOM_NAMES.at(roomType);
}

int RoomsManager::CurrentBiome() const
{
    return gameManager->dungeonManager->currentDungeon.biome;
}

Task RoomsManager::LoadRoom(Room room, bool skipAnimation)
{
    gameManager->gamePaused = true;
    gameManager->userInputEnable = false;
    gameManager->ClearAllUIElements();
    if (skipAnimation)
        gameManager->SetBlackScreen(1);
    else
        co_await PlayTransition();

    // Only now is the old room hidden by the black or transition screen, so it can be taken apart
    // unseen.
    ClearSpawnedItems();
    gameManager->combatEventsManager->ClearQueue();
    ShowCurrentLook();
    SwitchRoomsOff();
    Hero().gfx->enabled = true;
    Hero().ClearBuffs();
    Audio().EnterRoom(CurrentBiome(), room.type);

    currentRoom = room;
    // A mystery room is replaced by what it turned out to be. The doors, the gold and the check
    // for a fight below use `currentRoom`, so a mystery that becomes a fight is played as one.
    if (room.type == RoomTypes::MYSTERY)
        currentRoom = co_await SetupMysteryRoom(room);
    else
        co_await SetupRoom(room);
    CreateDoors(currentRoom.nextRoomChoices);
    // Time has to run again before the walk in, but input stays blocked until the end of the load.
    gameManager->Unpause();

    if (skipAnimation) {
        Hero().Owner().position = PlayerController::HOME;
        gameManager->SetBlackScreen(0);
    } else {
        co_await WalkIn();
    }
    if (currentRoom.type == RoomTypes::STARTING)
        co_await Hero().LootGold();

    // Only a kill in a fight ends it, so one that is already won, or has nobody in it, must not begin. Enemies
    // struck down while the hero was still coming in fell outside the fight: it is won now, as if they fell in it.
    if (!gameManager->GetActiveEnemies().empty()) {
        co_await BeginFight();
    } else if (FightAhead()) {
        gameManager->EnterRoomMode(Constants::MODE_COMBAT);
        co_await gameManager->FinishFight();
    } else {
        gameManager->EnterRoomMode(Constants::MODE_CHILL);
    }
    gameManager->userInputEnable = true;
    gameManager->gridController->lineMatchProcessing = false;
}

bool RoomsManager::FightAhead() const
{
    const bool fightRoom = currentRoom.type == RoomTypes::COMBAT || currentRoom.type == RoomTypes::BOSS;
    // The flag is part of the saved run, so a room continued after its fight was won opens as a
    // peaceful one.
    return fightRoom && !Saved().currentGameData.fightDone;
}

Task RoomsManager::PlayTransition()
{
    const DungeonManager& dungeon = *gameManager->dungeonManager;
    const int number = dungeon.currentDungeonIndex + 1;
    // The first room shows a black screen with the level's number instead of the ladder. The fade
    // is not awaited here; `WalkIn` allows time for it and tests `roomCounter` in the same way to
    // undo the right screen.
    if (roomCounter == 0) {
        gameManager->FadeBlackScreen(1);
        gameManager->SetBlackScreenText(fmt::format("{} {}", Locale::GetString("level"), number));
        co_return;
    }
    // Only the volcano has a second part, which gets a ladder of its own.
    const int bottom = roomCounter < SECOND_PART ? 0 : SECOND_PART;
    // Slot 5 of an ordinary dungeon is step 5 of 14. Slot 16 of the volcano has 14 below it and 21
    // slots in its plan, so it is step 2 of 7.
    const int top = roomCounter < SECOND_PART ? SECOND_PART : Count(dungeon.currentDungeonRooms);
    co_await gameManager->levelTransitionScreen->ProgressionAnimation(number, roomCounter - bottom, top - bottom);
}

Handle<Object> RoomsManager::CurrentLook() const
{
    switch (CurrentBiome()) {
    case Biomes::GREENLANDS_INTERIOR: return interiorLook1;
    case Biomes::GREENLANDS: return greenLandsLook;
    case Biomes::SNOW: return snowLook;
    case Biomes::SNOW_INTERIOR: return interiorLook3;
    case Biomes::SNOW_MOUNTAIN: return snowMountainLook;
    case Biomes::SNOW_VILLAGE: return snowVillageLook;
    case Biomes::SWAMP_INTERIOR: return interiorLook2;
    case Biomes::SWAMP: return swampLook;
    case Biomes::DESERT: return desertLook;
    case Biomes::DESERT_INTERIOR:
    case Biomes::DESERT_VILLAGE: return interiorLook4;
    case Biomes::DESERT_MOUNTAIN: return desertMountainLook;
    case Biomes::VOLCANO:
        // Slots 0 to 13 are the first part. From 14 on, a room with no next choices is the last of
        // the plan, slot 20, and gets the final boss's backdrop.
        if (roomCounter < SECOND_PART)
            return volcanoLook;
        return gameManager->dungeonManager->GetNextRoomChoices().empty() ? volcanoFinalBossLook : volcanoP2Look;
    default: return defaultLook;
    }
}

void RoomsManager::ShowCurrentLook()
{
    const Handle<Object> current = CurrentLook();
    // Goes through all children of the shared parent, so anything else put under it is switched
    // off too.
    for (Object* look : current->Parent()->Children())
        look->SetActive(look == current.Get());
}

Task RoomsManager::WalkIn()
{
    co_await Delay(600ms);
    if (roomCounter > 0)
        gameManager->levelTransitionScreen->Hide();
    else
        gameManager->FadeBlackScreen(0);

    Hero().Owner().position = START_OF_THE_PATH;
    Tween::Move(Hero(), PlayerController::HOME, 2);
    Hero().SetWalking(true);
    // Matches the 2 seconds of the move, so the walking animation stops as the hero reaches its
    // place.
    co_await Delay(2000ms);
    gameManager->SetBlackScreenText("");
    Hero().SetWalking(false);
}

Task RoomsManager::BeginFight()
{
    gameManager->EnterRoomMode(Constants::MODE_COMBAT);
    co_await Delay(500ms);
    // The attack timers start only here, when the hero is in place and has had half a second more.
    EnemiesWillAttack();
    if (currentRoom.type == RoomTypes::BOSS)
        bossRoom->bossHealthBar->SetActive(true);

    // Slot 1 is a fight in every plan, so this is the first fight of a run. The tutorial appears
    // there as long as the hero has never died.
    const bool firstFight = gameManager->dungeonManager->currentDungeonIndex == 0 && roomCounter == 1;
    if (firstFight && Saved().statsData.nbDeath == 0)
        gameManager->ShowTuto();
}

void RoomsManager::EnemiesWillAttack()
{
    for (EnemyController* enemy : FindAll<EnemyController>())
        enemy->UpdateWillAttack(true);
}

} // namespace qv
