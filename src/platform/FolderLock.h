#pragma once

#include <filesystem>
#include <stdexcept>

namespace qv {

/// Keeps a second copy of the game off a data folder while this one plays on it, since each would write over
/// what the other saves. The system lets go of the lock when the process ends, however it ends, so that a crash
/// or a kill leaves nothing stale behind.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "in-use.lock";

    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Makes the folder and the lock file when they are missing, and writes nothing else. Throws `Taken` while
    /// another holds the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace qv
