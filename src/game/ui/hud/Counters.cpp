/*
 * Keeps the room label and the frame rate label up to date, the latter only once per interval.
 */
#include "game/ui/hud/Counters.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"

#include <fmt/core.h>

namespace qv {

void RoomCounterController::Update()
{
    roomCounterUIText->SetText(fmt::format("{} {} - {}", Locale::GetString("level"),
                                           gameManager->dungeonManager->currentDungeonIndex + 1,
                                           gameManager->roomsManager->roomCounter));
}

void FPSCounter::Update()
{
    // A zero delta would be a divisor below.
    if (Time::Delta() <= 0)
        return;
    timeleft -= Time::Delta();
    // At scale 1, a delta of 0.02 adds 50. The sum over the frame count is the average shown.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0)
        return;
    UIText->SetText(fmt::format("{} FPS", static_cast<int>(accum / frames)));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

} // namespace qv
