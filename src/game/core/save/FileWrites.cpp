/*
 * Tracks the writes of each file from request to landing, and the digests of the texts that the
 * disk may hold. Ask marks a file, Write passes its text to the data service, and TakeLandings
 * settles the writes that did not finish at once. A refused file leaves that cycle for good.
 */
#include "game/core/save/FileWrites.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {

std::string FileWrites::Digest(std::string_view text)
{
    // 64-bit FNV-1a: nothing depends on it but the game's own journal, and it must read the same everywhere.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char letter : text) {
        // Whether char is signed depends on the platform; without the cast, a byte such as 0xE9
        // could be sign-extended and give another hash.
        hash ^= static_cast<unsigned char>(letter);
        hash *= 1099511628211ull;
    }
    // Padded to sixteen digits, so a hash of 255 reads 00000000000000ff.
    return fmt::format("{:016x}", hash);
}

FileState FileWrites::State(std::string_view file) const
{
    const auto found = files.find(file);
    return found == files.end() ? FileState::clean : found->second.state;
}

bool FileWrites::AllSettled() const
{
    return std::ranges::all_of(files, [](const auto& file) {
        // An older write can still be on its way after a newer one has landed, so a clean state
        // alone is not enough.
        return file.second.underWay.empty() &&
               (file.second.state == FileState::clean || file.second.state == FileState::refused);
    });
}

std::vector<std::string> FileWrites::Failed() const
{
    std::vector<std::string> failed;
    for (const auto& [name, file] : files)
        if (file.state == FileState::failed)
            failed.push_back(name);
    return failed;
}

void FileWrites::Ask(std::string_view file)
{
    File& asked = files[std::string(file)];
    if (asked.state == FileState::refused)
        return;
    // Even a write that has to wait is the latest: those made before it say nothing of what the file must hold.
    ++asked.latest;
    asked.state = FileState::toWrite;
}

void FileWrites::Refuse(std::string_view file)
{
    files[std::string(file)].state = FileState::refused;
}

FileState FileWrites::Write(std::string_view file, std::string_view text)
{
    File& written = files[std::string(file)];
    if (written.state == FileState::refused)
        return written.state;
    // Ask has already numbered a write that it requested. From 3, Ask makes it 4 and Write keeps
    // 4; another Write without Ask becomes 5.
    if (written.state != FileState::toWrite)
        ++written.latest;
    switch (service.StoreText(std::string(file), text)) {
    case Stored::landed:
        // A landed text replaces every earlier possibility, whereas a failed one is added beside
        // them.
        written.onDisk = {Digest(text)};
        written.state = FileState::clean;
        break;
    case Stored::underWay:
        written.underWay.push_back({written.latest, Digest(text)});
        written.state = FileState::underWay;
        break;
    case Stored::failed:
        written.onDisk.push_back(Digest(text));
        written.state = FileState::failed;
        break;
    case Stored::refused: written.state = FileState::refused; break;
    }
    return written.state;
}

void FileWrites::Found(std::string_view file, std::string_view text)
{
    files[std::string(file)].onDisk = {Digest(text)};
}

std::vector<std::string> FileWrites::TakeLandings(bool waitForAll)
{
    std::vector<std::string> landed;
    for (const IDataService::Landing& landing : service.TakeLandings(waitForAll)) {
        const auto found = files.find(landing.name);
        if (found == files.end() || found->second.underWay.empty())
            continue;
        File& file = found->second;
        // Landings carry no number, so the oldest write is taken to be the one that ended; the
        // service must report a file's writes in the order they began.
        const Commit commit = file.underWay.front();
        file.underWay.pop_front();
        if (landing.landed)
            file.onDisk = {commit.digest};
        else
            file.onDisk.push_back(commit.digest);
        // With writes 4 and 5 under way, the end of 4 updates onDisk but leaves the state alone;
        // only the end of 5 settles it.
        if (commit.number != file.latest || file.state == FileState::refused)
            continue;
        file.state = landing.landed ? FileState::clean : FileState::failed;
        if (landing.landed)
            landed.push_back(landing.name);
    }
    return landed;
}

std::vector<std::string> FileWrites::PossibleTexts(std::string_view file) const
{
    const auto found = files.find(file);
    // An empty list means that nothing is known of the file, not that the file is empty.
    if (found == files.end())
        return {};
    std::vector<std::string> texts = found->second.onDisk;
    for (const Commit& commit : found->second.underWay)
        texts.push_back(commit.digest);
    return texts;
}

} // namespace qv
