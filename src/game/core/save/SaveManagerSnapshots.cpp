/*
 * Copies the state of a run in play into the save's current game data and asks for it to be
 * written. A full snapshot covers the hero, the dungeon plan and the room; the one after a fight
 * refreshes only the progress values and sets fightDone. Both fill the same record, so the
 * snapshot after a fight builds on the full one made before it.
 */
#include "game/abilities/PassiveItems.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/Skin.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"

namespace qv {
namespace {

/// What a fight can change.
void RecordProgress(CurrentGameData& run, const GameManager& gameManager)
{
    const PlayerController& hero = *gameManager.player;
    // The end of a run clears this flag, and the check of saved runs passes over a record without
    // it.
    run.exist = true;
    run.time = gameManager.RunTime();
    run.health = hero.health;
    run.armor = hero.armor;
    run.gold = hero.gold;
    run.metalShard = hero.metalShard;
    run.herbs = hero.herbs;
    run.fish = hero.fish;
    run.enemiesKilledCatalogIndex = hero.enemiesKilledCatalogIndex;
}

void RecordHero(CurrentGameData& run, const PlayerController& hero)
{
    run.maxHealth = hero.maxHealth;
    run.maxArmor = hero.maxArmor;
    run.powersCatalogIndexes = hero.PowerIndexes();
    // The record is reused from one snapshot to the next, so without this the items already listed
    // would be added again.
    run.passiveItemsCatalogIndexes.clear();
    for (const PassiveItem* item : hero.passiveItemsTaken)
        run.passiveItemsCatalogIndexes.push_back(PassiveItems::GetPassiveItemIndex(item));
    run.powerSlotLevels.assign(hero.powerSlotLevels.begin(), hero.powerSlotLevels.end());
    run.powersSeenCatalogIndex = hero.powersSeenCatalogIndex;
    run.passiveItemsSeenCatalogIndex = hero.passiveItemsSeenCatalogIndex;
    run.reviveUsed = hero.reviveUsed;
    run.reviveWithAdUsed = hero.reviveWithAdUsed;
    run.skinIDSelected = hero.skin->ID;
}

} // namespace

void SaveManager::SaveGameState(GameManager& gameManager, const Room& room)
{
    CurrentGameData& run = save->currentGameData;
    RecordProgress(run, gameManager);
    RecordHero(run, *gameManager.player);
    run.difficultyMode = gameManager.difficultyMode;

    run.dungeonIndex = gameManager.dungeonManager->currentDungeonIndex;
    run.dungeonRooms = gameManager.dungeonManager->currentDungeonRooms;
    run.roomCounter = gameManager.roomsManager->roomCounter;
    run.roomType = room.type;
    run.combatLayout = room.combatLayout;

    run.ForgetWares();
    // -1 marks both draws as not made, so that values drawn for the previous room do not carry
    // over into this one.
    run.rndMysteryRoomChoice = run.rndDoorPrice = -1;
    run.fightDone = false;
    save->SaveCurrentGame();
}

void SaveManager::SaveGameStateAfterFight(GameManager& gameManager)
{
    // Maximum health, powers, items and the room keep the values of the last full snapshot.
    RecordProgress(save->currentGameData, gameManager);
    save->currentGameData.fightDone = true;
    save->SaveCurrentGame();
}

} // namespace qv
