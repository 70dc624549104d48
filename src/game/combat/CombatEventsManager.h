#pragma once

#include "game/combat/CombatEvent.h"
#include "game/core/GameComponent.h"

#include <list>

namespace qv {

/// The queue through which all attacks pass, so that they play one after the other.
class CombatEventsManager : public GameComponent {
public:
    void AddEvent(CombatEvent combatEvent) { queue.push_back(std::move(combatEvent)); }
    void AddEventFirst(CombatEvent combatEvent) { queue.push_front(std::move(combatEvent)); }
    /// The running event is not touched.
    void ClearQueue() { queue.clear(); }

private:
    void Update() override;
    Task RunCombatEvent(CombatEvent combatEvent);

    std::list<CombatEvent> queue;
    bool eventRunning = false;
};

} // namespace qv
