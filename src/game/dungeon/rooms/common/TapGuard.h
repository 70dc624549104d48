#pragma once

#include "game/core/GameManager.h"
#include "game/core/Utils.h"

namespace qv {

/// Whether a tap counts for a thing in the room that answers even while a panel is open.
inline bool TapReachesRoom(const GameManager& gameManager)
{
    return gameManager.userInputEnable && !Utils::IsPointerOverUi();
}

/// Whether a tap counts for a character, a chest or anything else that waits for panels to close.
inline bool TapReachesIdleRoom(const GameManager& gameManager)
{
    return !gameManager.blockingPanelOpen && TapReachesRoom(gameManager);
}

} // namespace qv
