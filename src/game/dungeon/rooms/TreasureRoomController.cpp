/*
 * Fills the treasure room with one chest or two, passing each its stored seed and keeping the seed
 * it returns.
 */
#include "game/dungeon/rooms/TreasureRoomController.h"

#include "engine/core/Random.h"
#include "game/core/save/Save.h"
#include "game/dungeon/loot/TreasureController.h"

namespace qv {

void TreasureRoomController::Init()
{
    const auto place = [this](float x, int& stored) {
        stored = TreasureController::Place(*gameManager, {x, 0.25f}, TreasureLootType::ALL, stored).seed;
    };
    CurrentGameData& run = Saved().currentGameData;
    // A draw of 91 gives the pair, while 90 still gives a single chest.
    if (Random::Range(0, 100) > 90) {
        place(-0.84f, run.rndTreasureSeed1);
        place(0.84f, run.rndTreasureSeed2);
    } else {
        place(0, run.rndTreasureSeed1);
    }
    Saved().SaveCurrentGame();
}

} // namespace qv
