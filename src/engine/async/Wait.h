#pragma once

#include "engine/async/Task.h"

#include <chrono>
#include <vector>

namespace qv {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// What `Delay` and `NextFrame` give a sequence to await.
class [[nodiscard]] Wait {
public:
    bool await_ready() const { return seconds < 0; }
    void await_suspend(std::coroutine_handle<> _sequence);
    void await_resume() const
    {
        if (cancelled)
            throw Cancelled();
    }

private:
    friend class Scheduler;
    friend Wait Delay(Milliseconds duration);
    friend Wait NextFrame();

    explicit Wait(double _seconds) : seconds(_seconds) {}

    double seconds;
    std::coroutine_handle<> sequence;
    bool cancelled = false;
};

/// Ends on the first later frame by which that much game time has passed; at once for no time at all.
Wait Delay(Milliseconds duration);
Wait NextFrame();

/// Ends when all have ended, or with the first failure in list order.
Task WhenAll(std::vector<Task> tasks);
/// Whether the task ended within the limit. A late task runs on by itself.
TaskOf<bool> EndsWithin(Task task, Milliseconds limit);

/// Unwinds every sequence that is waiting, along with its awaiters. The caller's own goes on.
void CancelWaitingSequences();

} // namespace qv
