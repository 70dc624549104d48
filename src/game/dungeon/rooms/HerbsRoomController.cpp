/*
 * Fills a clearing with herb bushes, then scatters sprouts drawn for the region of the current
 * dungeon. The list of placed objects is emptied first, and each placement is awaited before the
 * next, so the decoration starts only after the last bush.
 */
#include "game/dungeon/rooms/HerbsRoomController.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/Regions.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"

#include <array>

namespace qv {

Task HerbsRoomController::Init()
{
    const Ressources& art = *gameManager->ressources;
    const std::array bushes{art.herbsBush1, art.herbsBush2};
    // The bushes dress for the region by themselves; the sprouts around them are picked here.
    const Regional<std::vector<Sprite>> sprouts{{
        {art.incomingHerb, art.smallHerb1, art.smallHerb2},
        {art.incomingHerbSnow, art.smallHerb1Snow, art.smallHerb2Snow},
        {art.incomingHerbSwamp, art.smallHerb1Swamp, art.smallHerb2Swamp},
        {art.incomingHerbDesert, art.smallHerb1Desert, art.smallHerb2Desert},
        {art.incomingHerbVolcano, art.smallHerb1Volcano, art.smallHerb2Volcano},
    }};

    currentObj.clear();
    // The upper bound is exclusive, so 4, 5 or 6 bushes are tried. A failed placement is not
    // retried, which can leave fewer.
    for (int left = Random::Range(4, 7); left > 0; --left) {
        Object& bush = Random::Pick(bushes)(*gameManager->roomsManager->roomContainer).Owner();
        co_await PlaceProp(bush);
    }
    co_await AddRandomDecoration(InRegionOf(gameManager->dungeonManager->currentDungeon.biome, sprouts));
}

} // namespace qv
