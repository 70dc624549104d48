#pragma once

#include <deque>
#include <functional>
#include <future>

namespace qv {

/// Runs jobs away from the game's thread, one after the other in the order given. Their failures are logged,
/// on the game's thread, by a later call.
class BackgroundJobs {
public:
    BackgroundJobs() = default;
    ~BackgroundJobs() { WaitUntilLeft(0); }
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void Add(std::function<void()> job);
    /// Waits until no more than that many are unfinished, and returns how many are.
    int WaitUntilLeft(int most);

private:
    std::deque<std::shared_future<void>> jobs;
};

} // namespace qv
