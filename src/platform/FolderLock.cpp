#include "platform/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / FILE_NAME;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    int locked = -1;
    if (descriptor >= 0)
        while ((locked = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
    if (locked == 0)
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
