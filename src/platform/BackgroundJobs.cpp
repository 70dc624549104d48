/*
 * Chains jobs on threads of their own so that each starts after the one before it, and collects
 * their results in the same order when the caller asks.
 */
#include "platform/BackgroundJobs.h"

#include "engine/core/Log.h"

#include <utility>

namespace qv {
namespace {

/// Takes both by value, so that neither is held any longer than the job runs.
void RunAfter(std::shared_future<void> earlier, std::function<void()> job)
{
    // The first job has nothing to wait for. Using wait and not get leaves an earlier failure in
    // its future, so the next job still runs.
    if (earlier.valid())
        earlier.wait();
    job();
}

bool IsFinished(const std::shared_future<void>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void BackgroundJobs::Add(std::string name, std::function<void()> job)
{
    auto last = jobs.empty() ? std::shared_future<void>() : jobs.back().result;
    jobs.push_back({std::move(name), std::async(std::launch::async, RunAfter, std::move(last), std::move(job))});
}

int BackgroundJobs::WaitUntilLeft(int most)
{
    // With `most` at 1 and three jobs, this blocks on the first two, then takes the third as well
    // if it has finished.
    for (; !jobs.empty() && (std::ssize(jobs) > most || IsFinished(jobs.front().result)); jobs.pop_front()) {
        bool succeeded = true;
        try {
            jobs.front().result.get();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
            succeeded = false;
        }
        ended.push_back({std::move(jobs.front().name), succeeded});
    }
    return static_cast<int>(jobs.size());
}

std::vector<BackgroundJobs::Ended> BackgroundJobs::TakeEnded()
{
    // Allowing as many as there are means no blocking: only finished jobs are collected.
    WaitUntilLeft(static_cast<int>(jobs.size()));
    return std::exchange(ended, {});
}

} // namespace qv
