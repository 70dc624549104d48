#pragma once

#include "platform/DiskStorage.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace qv {

/// Faults of the disk that hold for root too, whom permissions do not stop: the tests run as root.
namespace disk_faults {

inline void Check(bool done, const std::filesystem::path& path)
{
    if (!done)
        throw std::system_error(errno, std::generic_category(), "cannot fake a fault at " + path.string());
}

inline void SetImmutable(const std::filesystem::path& path, bool immutable)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    const bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                       ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (descriptor >= 0)
        close(descriptor);
    Check(done, path);
}

/// Root reads any file, unless the thread gives up that right.
inline void SetReadingAnyFile(bool may)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    constexpr unsigned RIGHTS = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    Check(syscall(SYS_capget, &header, data) == 0, "/");
    data[0].effective = may ? data[0].effective | (data[0].permitted & RIGHTS) : data[0].effective & ~RIGHTS;
    Check(syscall(SYS_capset, &header, data) == 0, "/");
}

} // namespace disk_faults

/// A folder that nobody may remove or move, until it is let go.
inline void PinFolder(const std::filesystem::path& path)
{
    std::filesystem::create_directory(path);
    disk_faults::SetImmutable(path, true);
}

inline void UnpinFolder(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        return;
    disk_faults::SetImmutable(path, false);
    std::filesystem::remove(path);
}

/// Every later write of the file is refused at once, as on a full disk: a pinned folder stands wherever a write
/// would make its draft, however many writes are on their way.
inline void RefuseWritesOf(const std::filesystem::path& file)
{
    for (int number = 0; number < DiskStorage::MOST_DRAFTS; ++number)
        PinFolder(DiskStorage::DraftPath(file.string(), number));
}

inline void AcceptWritesOf(const std::filesystem::path& file)
{
    for (int number = 0; number < DiskStorage::MOST_DRAFTS; ++number)
        UnpinFolder(DiskStorage::DraftPath(file.string(), number));
}

/// The file stays a plain file that a write may replace, but cannot be read, as after a disk error: nobody may
/// read it, and this thread gives up root's right to read it all the same.
inline void RefuseReadsOf(const std::filesystem::path& file)
{
    std::filesystem::permissions(file, std::filesystem::perms::none);
    disk_faults::SetReadingAnyFile(false);
}

inline void AcceptReadsOf(const std::filesystem::path& file)
{
    disk_faults::SetReadingAnyFile(true);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

/// A socket, which no one can open as a file.
inline void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    disk_faults::Check(made, path);
}

} // namespace qv
