/*
 * Prepares the room in which a dungeon begins. The first dungeon gets the gifts unlocked by
 * skills, or the tutorial text if there are none; every later one shows the village instead. The
 * number of unlocked gifts selects a row of places, which spreads the gifts over the room.
 */
#include "game/dungeon/rooms/StartingRoomController.h"

#include "engine/draw/Text.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"

namespace qv {
namespace {

/// Where each gift lies, by how many gifts there are.
struct GiftPlaces {
    Vec2 power, gold, item;
};

// The row is the number of gifts minus one. A power and an item alone use the second row and lie
// at x = -1 and x = 1.
constexpr std::array GIFT_PLACES{
    GiftPlaces{{0, 0.4f}, {0, 0}, {0, 0.4f}},
    GiftPlaces{{-1, 0.4f}, {1, 0.4f}, {1, 0.4f}},
    GiftPlaces{{-2, 0.4f}, {0, 0.4f}, {2, 0.4f}},
    GiftPlaces{{-2, 1.6f}, {2, 1.6f}, {-2, -1}},
};
// The chest stands here whatever the row, yet it counts as a gift in choosing that row.
constexpr Vec2 CHEST_PLACE{2, -1};

} // namespace

void StartingRoomController::Init()
{
    const bool first = gameManager->dungeonManager->currentDungeonIndex == 0;
    // Hidden first, because only the setup of the first room may show it again.
    tutoText->SetActive(false);
    village->SetActive(!first);
    if (first)
        SetupFirstStartingRoom();
}

void StartingRoomController::SetupFirstStartingRoom()
{
    const SkillsData& skills = Saved().skillsData;
    // Each comparison adds 0 or 1, so a skill of a higher level still counts as one gift.
    const int gifts = (skills.powerInStartingRoom > 0) + (skills.passiveItemInStartingRoom > 0) +
                      (skills.goldsInStartingRoom > 0) + (skills.treasureInStartingRoom > 0);
    tutoText->SetActive(gifts == 0);
    if (gifts == 0)
        return;
    // Relies on the return above, since zero gifts would give an index below the table.
    const GiftPlaces& places = GIFT_PLACES.at(gifts - 1);

    // When no power is drawn its place stays empty; the other gifts do not move up.
    if (skills.powerInStartingRoom > 0)
        if (const Power* power = Powers::GetRandomNonTakenPower(*gameManager))
            ItemPickupController::Offer(*gameManager, *power, places.power);
    if (skills.goldsInStartingRoom > 0)
        gameManager->roomsManager->DropGolds(Hero().GetNbCoinsInHeap(), places.gold);
    if (skills.passiveItemInStartingRoom > 0)
        if (const PassiveItem* item = PassiveItems::GetRandomNonTakenPassiveItem(*gameManager))
            ItemPickupController::Offer(*gameManager, *item, places.item);
    if (skills.treasureInStartingRoom > 0)
        TreasureController::Place(*gameManager, CHEST_PLACE, TreasureLootType::ALL);
}

} // namespace qv
