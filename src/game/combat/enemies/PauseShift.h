#pragma once

#include "engine/core/Time.h"

#include <utility>

namespace qv {

/// Measures the pauses of the game for a timer that must stand still during them.
class PauseShift {
public:
    /// Call it at every step. When a pause has just ended, it moves the given clock readings on by the
    /// length of that pause. Returns whether the timer runs in this step.
    template <class... Readings> bool Runs(bool paused, Readings&... readings)
    {
        if (paused) {
            if (timeAtPause == 0)
                timeAtPause = Time::Now();
            return false;
        }
        if (timeAtPause > 0) {
            const double length = Time::Now() - std::exchange(timeAtPause, 0);
            ((readings += length), ...);
        }
        return true;
    }

    /// For a timer that is set during a pause: only the rest of that pause counts.
    void Restart()
    {
        if (timeAtPause > 0)
            timeAtPause = Time::Now();
    }

private:
    double timeAtPause = 0;
};

} // namespace qv
