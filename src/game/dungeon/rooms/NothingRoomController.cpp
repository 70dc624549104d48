/*
 * Lets a tap make the fellow speak only in an idle room.
 */
#include "game/dungeon/rooms/NothingRoomController.h"

#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {

void NothingRoomController::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        SpeakToSeller();
}

} // namespace qv
