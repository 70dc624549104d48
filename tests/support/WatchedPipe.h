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

/// A named pipe in place of a file. Whoever still waits on it after a while is let go, so that a test of code
/// that waits fails instead of hanging.
class WatchedPipe {
public:
    explicit WatchedPipe(const std::filesystem::path& path)
    {
        if (mkfifo(path.c_str(), 0600) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        watch = std::thread([this, path] {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, std::chrono::seconds(20), [this] { return over; }))
                return;
            waited = true;
            // A reader that stays lets a waiting writer go on; a writer that comes and goes gives a waiting reader
            // the end of the file.
            const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
            do
                close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
            while (!ended.wait_for(lock, std::chrono::seconds(1), [this] { return over; }));
            close(reader);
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
