#include "engine/async/Scheduler.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

namespace qv {

void Scheduler::Add(Wait& wait)
{
    waiting.emplace(Time::Now() + wait.seconds, Entry{&wait, frame});
}

void Scheduler::ResumeDue()
{
    // Keeps a delay of a whole number of frames from slipping by one through rounding.
    constexpr double TOLERANCE = 1e-6;
    const double now = Time::Now() + TOLERANCE;

    // A resumed sequence may add or cancel any wait, so the search starts over after each.
    auto next = waiting.begin();
    while (next != waiting.end() && next->first <= now) {
        if (next->second.frame == frame) {
            ++next;
            continue;
        }
        const Wait* wait = next->second.wait;
        waiting.erase(next);
        detail::Resume(wait->sequence);
        next = waiting.begin();
    }
}

void Scheduler::CancelAll()
{
    for (const auto& [due, entry] : std::exchange(waiting, {})) {
        entry.wait->cancelled = true;
        detail::Resume(entry.wait->sequence);
    }
}

} // namespace qv
