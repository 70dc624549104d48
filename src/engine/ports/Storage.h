#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

/// A folder of files. Names begin with a slash. A failure throws, with the path and the reason.
class Storage {
public:
    enum class Flush { no, yes };

    /// Something that is not a plain file, such as a pipe or a folder, has the name: it can only be kept aside.
    struct NotAFile : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~Storage() = default;

    virtual std::string PathOf(std::string_view name) const = 0;
    /// False only when it is certain that nothing has that name.
    virtual bool Exists(std::string_view name) const = 0;
    /// Throws `NotAFile` for anything but a file, without waiting for it.
    virtual std::string Read(std::string_view name) const = 0;
    /// Replaces the file as a whole: whatever happens meanwhile, it holds the old text or the new.
    /// With `Flush::yes` that also holds through a power cut.
    virtual void Write(std::string_view name, std::string_view text, Flush flush) = 0;
    /// Renames the file to "<name>.damaged-<n>", overwriting no earlier one, and returns that name.
    virtual std::string MoveAside(std::string_view name) = 0;
};

} // namespace qv
