#pragma once

#include "engine/async/Later.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"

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
    friend Wait NextFrameLasting();

    explicit Wait(double _seconds) : seconds(_seconds) {}

    double seconds;
    std::coroutine_handle<> sequence;
    bool cancelled = false;
    /// Left alone when the waiting sequences are unwound, and only unwound when the game closes.
    bool lasting = false;
};

/// Ends on the first later frame by which that much game time has passed; at once for no time at all.
Wait Delay(Milliseconds duration);
Wait NextFrame();
/// Like `NextFrame`, but leaving a run does not cut it short: for waiting on what has been handed to another
/// thread, which goes on all the same and whose end its sequence must hear of.
Wait NextFrameLasting();

/// Waits frame by frame for a call that runs away from the game's thread, then logs what it had to say and
/// gives its outcome, or throws its failure. Leaving a run does not cut it short; closing the game does.
template <class T> TaskOf<T> Finished(Later<T> later)
{
    while (later.outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrameLasting();
    for (const std::string& line : *later.warnings)
        Log::Warning(line);
    co_return later.outcome.get();
}

/// Ends when all have ended, or with the first failure in list order.
Task WhenAll(std::vector<Task> tasks);
/// Whether the task ended within the limit. A late task runs on by itself.
TaskOf<bool> EndsWithin(Task task, Milliseconds limit);

/// Unwinds every sequence that is waiting, along with its awaiters, except those on a lasting wait. The caller's
/// own goes on.
void CancelWaitingSequences();

} // namespace qv
