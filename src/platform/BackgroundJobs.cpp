#include "platform/BackgroundJobs.h"

#include "engine/core/Log.h"

namespace qv {
namespace {

/// Takes both by value, so that neither is held any longer than the job runs.
void RunAfter(std::shared_future<void> earlier, std::function<void()> job)
{
    if (earlier.valid())
        earlier.wait();
    job();
}

bool IsFinished(const std::shared_future<void>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void BackgroundJobs::Add(std::function<void()> job)
{
    auto last = jobs.empty() ? std::shared_future<void>() : jobs.back();
    jobs.push_back(std::async(std::launch::async, RunAfter, std::move(last), std::move(job)));
}

int BackgroundJobs::WaitUntilLeft(int most)
{
    for (; !jobs.empty() && (std::ssize(jobs) > most || IsFinished(jobs.front())); jobs.pop_front()) {
        try {
            jobs.front().get();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    }
    return static_cast<int>(jobs.size());
}

} // namespace qv
