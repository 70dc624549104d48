/*
 * Makes the waits that sequences await and builds the combined ones on them. A wait registers its
 * own address with the scheduler, so it must stay in place until resumed.
 */
#include "engine/async/Wait.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"

namespace qv {
namespace {

double ToSeconds(Milliseconds duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> _sequence)
{
    sequence = _sequence;
    Engine::Current().scheduler.Add(*this);
}

Wait Delay(Milliseconds duration)
{
    // A negative time does not suspend at all, whereas 0 would wait for the next frame.
    return Wait(duration > 0ms ? ToSeconds(duration) : -1);
}

Wait NextFrame()
{
    return Wait(0);
}

Wait NextFrameLasting()
{
    Wait wait(0);
    wait.lasting = true;
    return wait;
}

Task WhenAll(std::vector<Task> tasks)
{
    for (const Task& task : tasks)
        co_await task;
}

TaskOf<bool> EndsWithin(Task task, Milliseconds limit)
{
    const double deadline = Time::Now() + ToSeconds(limit);
    while (!task.IsDone()) {
        if (Time::Now() >= deadline)
            co_return false;
        co_await NextFrame();
    }
    // The task has ended, so this does not suspend; it passes on a failure.
    co_await task;
    co_return true;
}

void CancelWaitingSequences()
{
    Engine::Current().scheduler.CancelAll(false);
}

} // namespace qv
