#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace qv {

/// Runs jobs away from the game's thread, one after the other in the order given. Their failures are logged,
/// on the game's thread, by a later call, which also keeps how each job ended until it is taken.
class BackgroundJobs {
public:
    struct Ended {
        std::string name;
        bool succeeded;
    };

    BackgroundJobs() = default;
    ~BackgroundJobs() { WaitUntilLeft(0); }
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void Add(std::string name, std::function<void()> job);
    /// Waits until no more than that many are unfinished, and returns how many are.
    int WaitUntilLeft(int most);
    /// The jobs that have ended since the last call, in the order they were added.
    std::vector<Ended> TakeEnded();

private:
    struct Job {
        std::string name;
        std::shared_future<void> result;
    };

    std::deque<Job> jobs;
    std::vector<Ended> ended;
};

} // namespace qv
