/*
 * Takes the hero from dungeon to dungeon in world order. A new game, the next dungeon and a
 * revival each play their travel scene and then go through EnterDungeon, which makes a fresh room
 * plan, saves it and loads the starting room. Load skips the scenes and restores the plan and the
 * room from the save. Start has to run first, since it fills the table from which the current
 * dungeon is picked.
 */
#include "game/dungeon/DungeonManager.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/RoomsManager.h"

#include <fmt/core.h>

namespace qv {

void DungeonManager::Start()
{
    for (const auto& view : {gameManager->roomsManager->roomContainer, wolrdContainer, worldMapContainer})
        view->SetActive(true);
    // Marker names count from 1 and indexes from 0: dungeon 0 belongs to marker1, dungeon 12 to
    // marker13.
    for (int i = 0; i < Biomes::COUNT; ++i)
        dungeons[i] = {heroPathContainer->Find(fmt::format("marker{}", i + 1)), i, i + 1};
    for (const Object* marker : heroPathContainer->Children())
        heroPathMarkers.emplace_back(marker->Get<SpriteRenderer>());
    HidePath();
}

void DungeonManager::SetCurrentDungeon(int index)
{
    // The dungeon and its index change together, since travel reads the marker from one and the
    // snapshot saves the other.
    currentDungeon = dungeons.at(index);
    currentDungeonIndex = index;
}

void DungeonManager::ShowView(const Handle<Object>& view)
{
    for (const auto& each : {gameManager->roomsManager->roomContainer, wolrdContainer, worldMapContainer})
        each->SetActive(each == view);
}

void DungeonManager::StopTravelSounds()
{
    Audio().carpetArrival->Stop();
    Audio().windNoise->Stop();
    Audio().StopFootStep();
}

void DungeonManager::BeginScene()
{
    // Clears a skip left from an earlier scene, which would cut this one short as well.
    gameManager->skipCinematic = false;
    gameManager->gamePaused = true;
    gameManager->userInputEnable = false;
    gameManager->ClearAllUIElements();
    gameManager->skipCinematicButton->SetActive(true);
}

Task DungeonManager::CoverScreen()
{
    if (gameManager->blackTransitionScreen->alpha != 1)
        co_await FadeTo(1);
}

Task DungeonManager::FadeTo(float alpha)
{
    gameManager->FadeBlackScreen(alpha);
    co_await Delay(300ms);
}

Task DungeonManager::WaitUnlessSkipped(Milliseconds first, Milliseconds second, Milliseconds third)
{
    const std::array waits{first, second, third};
    // The flag is read only after a wait, so a skip drops the waits that are left but not the one
    // under way. With waits of 500, 1000 and 2000 ms, a skip at 200 ms ends the scene's pause at
    // 500 ms.
    for (const Milliseconds wait : waits) {
        co_await Delay(wait);
        if (gameManager->skipCinematic)
            break;
    }
}

Task DungeonManager::StartNewGame()
{
    HidePath();
    SetCurrentDungeon(0);
    co_await WorldTravelAnimation(firstMarker, currentDungeon.marker, true);
    co_await EnterDungeon();
}

void DungeonManager::Load()
{
    const CurrentGameData& run = Saved().currentGameData;
    RoomsManager& rooms = *gameManager->roomsManager;
    SetCurrentDungeon(run.dungeonIndex);
    // value() throws when the run has no plan. FindFlawInSavedRun reports such a run, so that
    // check belongs before this call.
    currentDungeonRooms = run.dungeonRooms.value();
    ShowPathUpTo(currentDungeon.marker);
    ShowView(rooms.roomContainer);

    rooms.roomCounter = run.roomCounter;
    // A run saved without a layout gets an empty one.
    rooms.LoadRoom(Room(run.roomType, GetNextRoomChoices(), run.combatLayout.value_or(CombatLayout())), true);
}

Task DungeonManager::EnterDungeon()
{
    co_await WorldLocationArrivalAnimation();
    StopTravelSounds();
    gameManager->SetBlackScreen(1);
    RoomsManager& rooms = *gameManager->roomsManager;
    ShowView(rooms.roomContainer);

    currentDungeonRooms = GenerateDungeon(currentDungeon.biome);
    rooms.roomCounter = 0;
    const Room room(RoomTypes::STARTING, GetNextRoomChoices());
    // The snapshot reads the plan and the room counter from the managers, so both must be set by
    // now. It comes before the room is loaded, so that the save already holds the new dungeon when
    // play starts.
    gameManager->saveManager->SaveGameState(*gameManager, room);
    rooms.LoadRoom(room, false);
}

Task DungeonManager::LoadNextDungeon(bool skipDeparture)
{
    // The last dungeon has index 12, and 12 + 1 reaches COUNT, so clearing it wins the run instead
    // of travelling on.
    if (currentDungeonIndex + 1 >= Biomes::COUNT) {
        gameManager->GameOver(true);
        co_return;
    }
    gameManager->saveManager->TryCloudSave();
    if (!skipDeparture)
        co_await WorldLocationDepartureAnimation();
    StopTravelSounds();

    // Kept as the start of the journey, because SetCurrentDungeon replaces currentDungeon.
    const Handle<Object> cleared = currentDungeon.marker;
    SetCurrentDungeon(currentDungeonIndex + 1);
    ShowView(worldMapContainer);
    gameManager->SetBlackScreen(1);
    co_await WorldTravelAnimation(cleared, currentDungeon.marker, false);

    gameManager->SetBlackScreen(1);
    co_await EnterDungeon();
}

Task DungeonManager::Revive()
{
    // Poison may have killed an enemy just now, whose death must not end the lost fight once the hero is back.
    gameManager->currentRoomMode = Constants::MODE_CHILL;
    gameManager->roomsManager->ClearSpawnedItems();
    ShowView(worldMapContainer);
    gameManager->SetBlackScreen(1);
    co_await WorldTravelAnimationFromRevive(currentDungeonIndex, currentDungeon.marker,
                                            GetReviveIconFromReviveIndex(currentDungeonIndex));

    gameManager->SetBlackScreen(1);
    // Must come before EnterDungeon, whose snapshot records the hero's health: a run saved with
    // health 0 counts as unplayable.
    Hero().Restore();
    co_await EnterDungeon();
}

Sprite DungeonManager::GetReviveIconFromReviveIndex(int dungeonIndex) const
{
    const Ressources& art = *gameManager->ressources;
    // Dungeons 0 to 3 use reviveIcon1, 4 to 7 reviveIcon2, and those from 8 on reviveIcon6.
    if (dungeonIndex < Biomes::SNOW_MOUNTAIN)
        return art.reviveIcon1;
    return dungeonIndex < Biomes::DESERT ? art.reviveIcon2 : art.reviveIcon6;
}

} // namespace qv
