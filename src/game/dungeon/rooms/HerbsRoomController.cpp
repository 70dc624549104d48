#include "game/dungeon/rooms/HerbsRoomController.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"

#include <array>

namespace qv {

Task HerbsRoomController::Init()
{
    const Ressources& art = *gameManager->ressources;
    const std::array bushes{art.herbsBush1, art.herbsBush2};
    const std::vector sprouts{art.incomingHerb, art.smallHerb1, art.smallHerb2};

    currentObj.clear();
    for (int left = Random::Range(4, 7); left > 0; --left) {
        Object& bush = Random::Pick(bushes)(*gameManager->roomsManager->roomContainer).Owner();
        co_await PlaceProp(bush);
    }
    co_await AddRandomDecoration(sprouts);
}

} // namespace qv
