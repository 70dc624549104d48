/*
 * Sets out metal rocks drawn at random without repeats, then scatters pebbles, with rock1 and
 * rock2 each listed three times to outweigh rock3.
 */
#include "game/dungeon/rooms/MiningRoomController.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"

namespace qv {

Task MiningRoomController::Init()
{
    const Ressources& art = *gameManager->ressources;
    std::vector unused{art.metalRock1, art.metalRock2, art.metalRock3, art.metalRock4};
    const std::vector pebbles{art.rock1, art.rock1, art.rock1, art.rock2, art.rock2, art.rock2, art.rock3};

    currentObj.clear();
    // The count is read once, so there are four tries. A rock that found no place stays in the
    // list and may be drawn again.
    for (int left = Count(unused); left > 0; --left) {
        const auto kind = unused.begin() + Random::Range(0, Count(unused));
        const bool placed = co_await PlaceProp((*kind)(*gameManager->roomsManager->roomContainer).Owner());
        if (placed)
            unused.erase(kind);
    }
    co_await AddRandomDecoration(pebbles);
}

} // namespace qv
