#include "platform/DiskStorage.h"

#include "platform/Entries.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

namespace qv {
namespace {

/// An open file descriptor whose failures throw.
class File {
public:
    File(std::string _path, int flags) : path(std::move(_path)), descriptor(Open(path, flags))
    {
        if (descriptor < 0)
            Fail("open");
    }
    ~File() { close(descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string ReadAll() const
    {
        std::string text;
        std::array<char, 16384> block;
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count > 0)
                text.append(block.data(), count);
            else if (errno != EINTR)
                Fail("read");
        }
        return text;
    }

    void RefuseAllButFiles() const
    {
        struct stat status;
        if (fstat(descriptor, &status) != 0)
            Fail("examine");
        if (!S_ISREG(status.st_mode))
            throw Storage::NotAFile(path + " is not a file");
    }

    void WriteAll(std::string_view text) const
    {
        while (!text.empty()) {
            if (const ssize_t count = write(descriptor, text.data(), text.size()); count >= 0)
                text.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write");
        }
    }

    void Flush() const
    {
        // Some file systems have no way to flush a folder.
        if (fsync(descriptor) != 0 && errno != EINVAL)
            Fail("flush");
    }

private:
    static int Open(const std::string& path, int flags)
    {
        const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
        // A new file's name may be taken by one that a killed game left, or by a link or a folder that someone put
        // in a shared folder. The entry itself goes, never what a link points at, and the name is tried once more.
        if (descriptor >= 0 || errno != EEXIST || !(flags & O_EXCL) || !Free(path))
            return descriptor;
        return open(path.c_str(), flags | O_CLOEXEC, 0666);
    }

    /// A folder is removed when it is empty, and otherwise kept aside with all that it holds.
    static bool Free(const std::string& path)
    {
        if (unlink(path.c_str()) == 0 || errno == ENOENT)
            return true;
        // Some systems say EPERM of a folder.
        if (errno != EISDIR && errno != EPERM)
            return false;
        if (rmdir(path.c_str()) == 0 || errno == ENOENT)
            return true;
        if (errno != ENOTEMPTY && errno != EEXIST)
            return false;
        try {
            SetAside(path);
            return true;
        } catch (const std::filesystem::filesystem_error& error) {
            errno = error.code().value();
            return false;
        }
    }

    [[noreturn]] void Fail(std::string_view action) const
    {
        const int reason = errno;
        throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} {}", action, path));
    }

    std::string path;
    int descriptor;
};

/// A temporary file that either takes the place of the real one as a whole, or is removed.
class Draft {
public:
    Draft(std::filesystem::path _target, int number)
        : target(std::move(_target)), path(DiskStorage::DraftPath(target.string(), number)),
          file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)
    {
    }
    ~Draft() { unlink(path.c_str()); }

    void Write(std::string_view text) const { file.WriteAll(text); }

    void Commit(bool flushes) const
    {
        if (flushes)
            file.Flush();
        std::filesystem::rename(path, target);
        if (flushes)
            File(target.parent_path(), O_RDONLY | O_DIRECTORY).Flush();
    }

private:
    std::filesystem::path target;
    std::string path;
    File file;
};

/// Whether what has the name cannot be opened as a file at all: a socket, or a link that leads nowhere or round
/// in a circle. A file's own failure, such as EIO or EACCES, is none of these: it may pass.
bool HoldsNoFile(const std::string& path)
{
    struct stat status;
    if (!IsNotAPlainFile(path))
        return false;
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ELOOP || errno == ENOTDIR;
    return !S_ISREG(status.st_mode);
}

} // namespace

DiskStorage::DiskStorage(std::filesystem::path _folder, Flushing _flushing, Making _making)
    : folder(std::move(_folder)), flushing(_flushing), making(_making)
{
}

std::string DiskStorage::DraftPath(const std::string& path, int number)
{
    return path + (number == 0 ? ".tmp" : fmt::format(".{}.tmp", number));
}

std::string DiskStorage::PathOf(std::string_view name) const
{
    return (folder / std::filesystem::path(name).relative_path()).string();
}

bool DiskStorage::Exists(std::string_view name) const
{
    commits.WaitUntilLeft(0);
    struct stat status;
    return lstat(PathOf(name).c_str(), &status) == 0 || errno != ENOENT;
}

std::string DiskStorage::Read(std::string_view name) const
{
    commits.WaitUntilLeft(0);
    const std::string path = PathOf(name);
    std::optional<File> file;
    try {
        // A pipe would wait for a writer for ever.
        file.emplace(path, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& error) {
        if (HoldsNoFile(path))
            throw NotAFile(fmt::format("{} is not a file: {}", path, error.code().message()));
        throw;
    }
    file->RefuseAllButFiles();
    return file->ReadAll();
}

Storage::Commit DiskStorage::Write(std::string_view name, std::string_view text, Flush flush)
{
    const bool flushes = flush == Flush::yes && flushing != Flushing::never;
    const std::filesystem::path path = std::filesystem::absolute(PathOf(name));
    if (making == Making::byWrites)
        std::filesystem::create_directories(path.parent_path());

    draftNumber = commits.WaitUntilLeft(MOST_DRAFTS - 1) == 0 ? 0 : (draftNumber + 1) % MOST_DRAFTS;
    auto draft = std::make_shared<const Draft>(path, draftNumber);
    draft->Write(text);
    if (flushing != Flushing::inBackground) {
        draft->Commit(flushes);
        return Commit::done;
    }
    commits.Add(std::string(name), [draft = std::move(draft), flushes] { draft->Commit(flushes); });
    return Commit::later;
}

std::vector<Storage::Landing> DiskStorage::TakeLandings(bool waitForAll)
{
    if (waitForAll)
        commits.WaitUntilLeft(0);
    std::vector<Landing> landings;
    for (BackgroundJobs::Ended& commit : commits.TakeEnded())
        landings.push_back({std::move(commit.name), commit.succeeded});
    return landings;
}

std::string DiskStorage::MoveAside(std::string_view name)
{
    commits.WaitUntilLeft(0);
    return std::string(name) + SetAside(PathOf(name));
}

} // namespace qv
