#pragma once

#include "engine/ports/Storage.h"
#include "platform/BackgroundJobs.h"

#include <filesystem>

namespace qv {

/// A folder on the disk. It is created by the first write, unless it must be there already.
class DiskStorage : public Storage {
public:
    enum class Making {
        byWrites,
        /// A folder that has gone may only be unplugged, and still hold what is to be read before writing.
        never,
    };
    enum class Flushing {
        asAsked,
        /// As asked, but `Write` returns once the text is in its temporary file, so that no frame waits for
        /// the disk. A full disk still throws; a failure to flush or rename is logged, and told by
        /// `TakeLandings`.
        inBackground,
        /// Tests save often and fear no power cut.
        never,
    };

    /// At most this many writes are on their way at once, each through a draft of its own.
    static constexpr int MOST_DRAFTS = 16;
    /// Where the write with that draft number makes the new text of a file before it takes the file's place.
    static std::string DraftPath(const std::string& path, int number);

    explicit DiskStorage(std::filesystem::path _folder, Flushing _flushing = Flushing::asAsked,
                         Making _making = Making::byWrites);

    std::string PathOf(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    std::string Read(std::string_view name) const override;
    Commit Write(std::string_view name, std::string_view text, Flush flush) override;
    std::vector<Landing> TakeLandings(bool waitForAll) override;
    std::string MoveAside(std::string_view name) override;

private:
    std::filesystem::path folder;
    Flushing flushing;
    Making making;
    /// Tells apart the temporary files of the writes that are under way.
    int draftNumber = 0;
    mutable BackgroundJobs commits;
};

} // namespace qv
