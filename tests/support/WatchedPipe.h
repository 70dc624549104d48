#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace qv {

/// A named pipe in place of a file. Reads that are still waiting on it for a writer after a while are let go,
/// so that a test of code that waits fails instead of hanging.
class WatchedPipe {
public:
    explicit WatchedPipe(const std::filesystem::path& path)
    {
        if (mkfifo(path.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        watch = std::thread([this, path] {
            std::unique_lock lock(mutex);
            for (auto patience = std::chrono::seconds(20); !ended.wait_for(lock, patience, [this] { return over; });
                 patience = std::chrono::seconds(1)) {
                // A writer that comes and goes gives a waiting reader the end of the file.
                if (const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                    waited = true;
                    close(writer);
                }
            }
        });
    }
    ~WatchedPipe() { WasWaitedFor(); }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    /// Ends the watch.
    bool WasWaitedFor()
    {
        if (watch.joinable()) {
            {
                const std::lock_guard lock(mutex);
                over = true;
            }
            ended.notify_one();
            watch.join();
        }
        return waited;
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    bool waited = false;
    std::thread watch;
};

} // namespace qv
