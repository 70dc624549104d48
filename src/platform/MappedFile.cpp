/*
 * Maps a whole file read-only for as long as the object lives.
 */
#include "platform/MappedFile.h"

#include "engine/core/Scoped.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace qv {

MappedFile::MappedFile(const std::filesystem::path& path) : size(std::filesystem::file_size(path))
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The mapping outlasts its descriptor, so this may close on success too.
    const ScopeExit tidyUp([descriptor] { close(descriptor); });
    // An empty file also throws, since mmap refuses a length of zero.
    start = descriptor < 0 ? MAP_FAILED : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (start == MAP_FAILED) {
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(), "cannot read " + path.string());
    }
}

MappedFile::~MappedFile()
{
    munmap(start, size);
}

} // namespace qv
