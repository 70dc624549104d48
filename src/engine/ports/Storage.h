#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A folder of files. Names begin with a slash. A failure throws, with the path and the reason.
class Storage {
public:
    enum class Flush { no, yes };
    /// Whether a write's text is in place when `Write` returns, or gets there later.
    enum class Commit { done, later };
    /// How a write that committed later ended.
    struct Landing {
        std::string name;
        bool landed;
    };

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
    /// With `Flush::yes` that also holds through a power cut. A write that commits later has not landed yet:
    /// `TakeLandings` tells how it ends.
    virtual Commit Write(std::string_view name, std::string_view text, Flush flush) = 0;
    /// The writes that committed later and have ended since the last call, in the order they were made. With
    /// `waitForAll`, it first waits until every write made so far has ended.
    virtual std::vector<Landing> TakeLandings(bool waitForAll) = 0;
    /// Renames the file to "<name>.damaged-<n>", overwriting no earlier one, and returns that name.
    virtual std::string MoveAside(std::string_view name) = 0;
};

} // namespace qv
