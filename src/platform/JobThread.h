#pragma once

#include "engine/async/Later.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace qv {

/// A thread of its own that runs the jobs given to it one after the other, in the order given. Whatever a job
/// touches is best touched by no other thread. Closing waits until every job given has ended, so that none is
/// left half done.
class JobThread {
public:
    /// What a job has to say, logged on the game's thread as the outcome is taken.
    using Warnings = std::vector<std::string>;

    JobThread();
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    /// May be called from any thread.
    template <class Job> auto Run(Job job) -> Later<std::invoke_result_t<Job&, Warnings&>>
    {
        using Result = std::invoke_result_t<Job&, Warnings&>;
        auto warnings = std::make_shared<Warnings>();
        auto task = std::make_shared<std::packaged_task<Result()>>(
            [job = std::move(job), warnings]() mutable { return job(*warnings); });
        Later<Result> later{task->get_future(), warnings};
        Add([task] { (*task)(); });
        return later;
    }
    /// Waits until every job given so far has ended.
    void WaitUntilIdle();

private:
    void Add(std::function<void()> job);
    void Serve();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool closing = false;
    std::thread thread;
};

} // namespace qv
