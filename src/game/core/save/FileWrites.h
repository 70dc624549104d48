#pragma once

#include "game/core/save/IDataService.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Where a file's writes stand.
enum class FileState {
    /// Its latest write has landed, or nothing was ever asked of it.
    clean,
    /// Asked for, and not started yet: it may be waiting for another file.
    toWrite,
    /// Its latest write is on its way to the disk.
    underWay,
    /// Its latest write did not land; the file holds an earlier text.
    failed,
    /// It could not be read at start, so it is never written while the game runs.
    refused,
};

/// Keeps the state of every file that the save writes, and which texts each may hold on the disk. Writes are
/// numbered, and only how the latest one ends tells the file's state: an earlier one that lands or fails
/// afterwards says nothing of what the file is meant to hold now.
class FileWrites {
public:
    /// A short fingerprint of a text, the same on every machine and build.
    static std::string Digest(std::string_view text);

    explicit FileWrites(IDataService& _service) : service(_service) {}

    FileState State(std::string_view file) const;
    /// No file is asked for, under way or failed.
    bool AllSettled() const;
    std::vector<std::string> Failed() const;

    /// The file must be written again; a refused one stays refused.
    void Ask(std::string_view file);
    void Refuse(std::string_view file);
    /// Writes the text as the file's latest, and returns the state that it leaves.
    FileState Write(std::string_view file, std::string_view text);
    /// The file was found holding that text at start.
    void Found(std::string_view file, std::string_view text);
    /// Takes in how the writes under way have ended, and returns the files whose latest write has landed.
    std::vector<std::string> TakeLandings(bool waitForAll);
    /// The digests of every text that the file may hold now: the last one known to have landed, those of the
    /// writes since that failed, and those of the writes still on their way.
    std::vector<std::string> PossibleTexts(std::string_view file) const;

private:
    struct Commit {
        std::uint64_t number;
        std::string digest;
    };
    struct File {
        FileState state = FileState::clean;
        std::uint64_t latest = 0;
        std::deque<Commit> underWay;
        /// Of the texts that the file may hold: the last one known to have landed, and those of the writes since
        /// that failed, since a commit can fail after its text has taken the file's place, as when the folder
        /// cannot be flushed after the rename.
        std::vector<std::string> onDisk;
    };

    IDataService& service;
    std::map<std::string, File, std::less<>> files;
};

} // namespace qv
