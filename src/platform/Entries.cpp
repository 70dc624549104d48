/*
 * Handles directory entries themselves, not what links lead to, and renames one out of the way.
 */
#include "platform/Entries.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace qv {

bool IsNotAPlainFile(const std::filesystem::path& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::string SetAside(const std::filesystem::path& path)
{
    for (int number = 1;; ++number) {
        std::string ending = fmt::format(".damaged-{}", number);
        const std::filesystem::path aside = path.string() + ending;
        // A link that leads nowhere counts as taken too, or the rename would replace it.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside)))
            continue;
        std::filesystem::rename(path, aside);
        return ending;
    }
}

} // namespace qv
