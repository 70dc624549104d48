#include "game/core/save/JsonDataService.h"

#include "engine/core/Log.h"
#include "engine/ports/Storage.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int READ_ATTEMPTS = 3;

} // namespace

Stored JsonDataService::SaveText(const std::string& RelativePath, std::string_view text)
{
    if (damaged.erase(RelativePath))
        KeepAside(RelativePath);
    if (untouchable.contains(RelativePath)) {
        Log::Error(fmt::format("Unable to save data due to: the file could not be loaded and is left as it is at "
                               "SaveData({})",
                               RelativePath));
        return Stored::refused;
    }
    try {
        // Every record is flushed, the time record too: the push date in it decides which of this machine and
        // the cloud copy is newer, so an older one coming back after a power cut would load the copy over
        // newer progress.
        const Storage::Commit commit = storage.Write(RelativePath, text, Storage::Flush::yes);
        return commit == Storage::Commit::done ? Stored::landed : Stored::underWay;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Unable to save data due to: {} at SaveData({})", error.what(), RelativePath));
        return Stored::failed;
    }
}

std::vector<IDataService::Landing> JsonDataService::TakeLandings(bool waitForAll)
{
    return storage.TakeLandings(waitForAll);
}

void JsonDataService::LoadText(const std::string& RelativePath, const std::function<void(std::string_view)>& convert)
{
    if (!storage.Exists(RelativePath)) {
        const std::string path = storage.PathOf(RelativePath);
        Log::Error(fmt::format("Cannot load file at {}. File does not exist!", path));
        throw FileNotFound(path + " does not exist!");
    }
    const auto fail = [&RelativePath](const std::exception& error) {
        Log::Error(fmt::format("Failed to load data due to: {} at LoadData({})", error.what(), RelativePath));
    };
    std::string text;
    for (int attempt = 1;; ++attempt) {
        try {
            text = storage.Read(RelativePath);
            break;
        } catch (const Storage::NotAFile& error) {
            // A pipe or a folder in place of the file holds no record, and only stands in the way.
            fail(error);
            damaged.insert(RelativePath);
            throw;
        } catch (const std::exception& error) {
            // A failing read is no sign of damage: the file may hold a good record, and the next try may get it.
            if (attempt < READ_ATTEMPTS) {
                Log::Warning(fmt::format("Reading {} failed ({}), so it is tried again.", RelativePath, error.what()));
                continue;
            }
            fail(error);
            untouchable.insert(RelativePath);
            throw Unreadable(error.what());
        }
    }
    try {
        convert(text);
    } catch (const std::exception& error) {
        fail(error);
        damaged.insert(RelativePath);
        throw;
    }
}

void JsonDataService::KeepAside(const std::string& RelativePath)
{
    damaged.erase(RelativePath);
    if (untouchable.contains(RelativePath))
        return;
    try {
        Log::Warning(fmt::format("The file is kept as {}.", storage.PathOf(storage.MoveAside(RelativePath))));
    } catch (const std::exception& error) {
        Log::Exception(error);
        untouchable.insert(RelativePath);
    }
}

bool JsonDataService::Exists(const std::string& RelativePath) const
{
    return storage.Exists(RelativePath);
}

} // namespace qv
