/*
 * Runs queued jobs on one thread, with one mutex over the queue and both flags, and one condition
 * variable for the worker and for those who wait until it is idle.
 */
#include "platform/JobThread.h"

namespace qv {

JobThread::JobThread() : thread([this] { Serve(); })
{
}

JobThread::~JobThread()
{
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

void JobThread::Add(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    changed.notify_all();
}

void JobThread::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !busy; });
}

void JobThread::Serve()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !jobs.empty() || closing; });
        if (jobs.empty())
            return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        // A packaged job keeps its own failure for whoever takes its outcome.
        job();
        // What the job captured is destroyed while the mutex is free and before busy is cleared,
        // so WaitUntilIdle returns only after it is gone.
        job = nullptr;
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

} // namespace qv
