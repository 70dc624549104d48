/*
 * Plays queued combat events one at a time from the front, starting the next only when the game is
 * not paused and none is running.
 */
#include "game/combat/CombatEventsManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "game/core/GameManager.h"

namespace qv {
namespace {

constexpr Milliseconds LONGEST_EVENT = 3000ms;

} // namespace

void CombatEventsManager::Update()
{
    if (gameManager->gamePaused || queue.empty() || eventRunning)
        return;
    CombatEvent next = std::move(queue.front());
    queue.pop_front();
    RunCombatEvent(std::move(next));
}

Task CombatEventsManager::RunCombatEvent(CombatEvent combatEvent)
{
    // Held in the coroutine across the wait, so Update starts nothing until the action ends or its
    // time is up.
    const ScopedFlag running(eventRunning);
    const Task action = combatEvent.eventAction(combatEvent.eventParams);
    const bool inTime = co_await EndsWithin(action, LONGEST_EVENT);
    if (!inTime)
        Log::Warning("Combat event action timed out.");
}

} // namespace qv
