#include "platform/services/LocalServices.h"

#include "engine/core/Log.h"
#include "platform/Links.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

constexpr const char* SETTINGS_FILE = "/services.json";

std::string ReadLink(const nlohmann::json& file, const char* key)
{
    std::string link = file.value(key, "");
    if (link.empty() || IsWebAddress(link))
        return link;
    Log::Warning(fmt::format("{} is ignored: it is not an http or https address.", key));
    return {};
}

/// The system would take a path only as far as its first NUL character, and so make another folder.
std::filesystem::path ReadFolder(const nlohmann::json& file, const Storage& data)
{
    const std::string folder = file.value("cloudFolder", "");
    if (folder.empty())
        return {};
    if (folder.find('\0') != std::string::npos) {
        Log::Error("cloudFolder is ignored: the path holds a NUL character.");
        return {};
    }
    return std::filesystem::path(data.PathOf("/")) / folder;
}

} // namespace

LocalServices::LocalServices(Storage& data)
    : settings(ReadSettings(data)), cloud(settings.cloudFolder), reports(data, settings.consentRequired)
{
}

LocalServices::Settings LocalServices::ReadSettings(const Storage& data)
{
    if (!data.Exists(SETTINGS_FILE))
        return {};
    try {
        const auto file = nlohmann::json::parse(data.Read(SETTINGS_FILE));
        Settings read;
        read.storeLink = ReadLink(file, "storeLink");
        read.communityLink = ReadLink(file, "communityLink");
        read.downloadLink = ReadLink(file, "downloadLink");
        read.achievementIds = file.value("achievementIds", read.achievementIds);
        read.consentRequired = file.value("consentRequired", false);
        read.cloudFolder = ReadFolder(file, data);
        return read;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} is ignored: {}", data.PathOf(SETTINGS_FILE), error.what()));
        return {};
    }
}

} // namespace qv
