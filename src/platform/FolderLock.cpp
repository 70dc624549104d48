#include "platform/FolderLock.h"

#include "engine/core/Log.h"
#include "platform/Entries.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {
namespace {

int LockNow(int descriptor, int how)
{
    int locked;
    while ((locked = flock(descriptor, how)) != 0 && errno == EINTR) {
    }
    return locked;
}

/// Anything but a plain file in the lock's place would leave the saves unguarded: a folder or a link cannot be
/// locked, and a pipe would hold the start until someone wrote to it. It is kept aside. Two copies starting at
/// once take turns at it, or the second could move aside the file that the first has just locked.
void ClearTheWay(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    const int turn = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (turn >= 0)
        LockNow(turn, LOCK_EX);
    try {
        if (IsNotAPlainFile(path))
            Log::Warning(fmt::format("{} was not a plain file and is kept as {}.", path.string(),
                                     path.string() + SetAside(path)));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (turn >= 0)
        close(turn);
}

/// Opens the lock's file without waiting and without following a link, or fails with errno set.
int OpenPlainFile(const std::filesystem::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    struct stat status;
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)))
        return descriptor;
    close(descriptor);
    errno = EINVAL;
    return -1;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / FILE_NAME;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (IsNotAPlainFile(path))
        ClearTheWay(folder, path);
    descriptor = OpenPlainFile(path);
    if (descriptor >= 0 && LockNow(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
    if (reason == EWOULDBLOCK)
        throw Taken(fmt::format("Quorvane is already running on the saves in {}.", folder.string()));
    // A folder that cannot hold the lock cannot hold the saves either, so two copies lose nothing there.
    Log::Warning(fmt::format("{} cannot be locked, so nothing keeps a second copy of the game off the saves: {}",
                             path.string(), std::strerror(reason)));
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace qv
