#include "game/core/save/JsonDataService.h"

#include "engine/core/Log.h"
#include "engine/ports/Storage.h"
#include "game/core/save/SaveFilePath.h"

#include <fmt/core.h>

#include <optional>

namespace qv {

bool JsonDataService::SaveText(const std::string& RelativePath, std::string_view text)
{
    try {
        if (untouchable.contains(RelativePath))
            throw std::runtime_error("the file could not be loaded and is left as it is");
        // The time record is written every second; waiting for the disk that often would be felt.
        storage.Write(RelativePath, text,
                      RelativePath == SaveFilePath::TIME ? Storage::Flush::no : Storage::Flush::yes);
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Unable to save data due to: {} at SaveData({})", error.what(), RelativePath));
        return false;
    }
}

void JsonDataService::LoadText(const std::string& RelativePath, const std::function<void(std::string_view)>& convert)
{
    if (!storage.Exists(RelativePath)) {
        const std::string path = storage.PathOf(RelativePath);
        Log::Error(fmt::format("Cannot load file at {}. File does not exist!", path));
        throw FileNotFound(path + " does not exist!");
    }
    std::optional<std::string> text;
    try {
        text = storage.Read(RelativePath);
        convert(*text);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Failed to load data due to: {} at LoadData({})", error.what(), RelativePath));
        // A pipe or a folder in place of the file holds no record either, and only stands in the way.
        if (text || dynamic_cast<const Storage::NotAFile*>(&error))
            KeepAside(RelativePath);
        else
            untouchable.insert(RelativePath);
        throw;
    }
}

void JsonDataService::KeepAside(const std::string& RelativePath)
{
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
