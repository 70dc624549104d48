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
        if (const std::string folder = file.value("cloudFolder", ""); !folder.empty())
            read.cloudFolder = std::filesystem::path(data.PathOf("/")) / folder;
        return read;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} is ignored: {}", data.PathOf(SETTINGS_FILE), error.what()));
        return {};
    }
}

} // namespace qv
