#include "engine/async/Scheduler.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

#include <vector>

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

void Scheduler::CancelAll(bool lastingToo)
{
    std::vector<Wait*> cancelled;
    for (auto entry = waiting.begin(); entry != waiting.end();) {
        if (lastingToo || !entry->second.wait->lasting) {
            cancelled.push_back(entry->second.wait);
            entry = waiting.erase(entry);
        } else {
            ++entry;
        }
    }
    for (Wait* wait : cancelled) {
        wait->cancelled = true;
        detail::Resume(wait->sequence);
    }
}

} // namespace qv
