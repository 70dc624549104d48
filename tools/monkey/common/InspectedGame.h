#pragma once

#include "game/core/save/Records.h"
#include "harness/HeadlessGame.h"

#include <map>

namespace qv {

class GameManager;

/// The game without a window, looked over after every frame. `Step` throws when something holds that never
/// should, whatever the player has done: a failed sequence, a resource below zero, a flag left hanging, a
/// run counted twice, a saved run that could not be continued.
class InspectedGame : public HeadlessGame {
public:
    /// Runs until the title can be used.
    explicit InspectedGame(Options options);

    void Step() override;
    GameManager& Game() const;
    int RunsCounted() const;
    /// The hero is in a room of a run that is under way.
    bool IsInRoom() const;

private:
    void CheckHero() const;
    void CheckFlags();
    void CheckFight();
    void CheckRunCount();
    void CheckSavedRun();
    /// Fails once the state has lasted for that long without a break.
    void Limit(std::string_view state, bool holds, Milliseconds longest);

    bool started = false;
    std::map<std::string_view, double> lastClear;
    bool wasRunning = false;
    int runsCounted = 0;
    /// The most experience that the runs counted so far can have brought.
    int experienceEarned = 0;
    CurrentGameData checkedRun;
};

} // namespace qv
