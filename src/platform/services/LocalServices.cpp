#include "platform/services/LocalServices.h"

#include "engine/core/Log.h"
#include "platform/Links.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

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

std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

/// A path is taken as the player wrote it: "~/" is the home folder as in a shell, and anything that would
/// silently make an odd folder is refused.
std::filesystem::path ReadFolder(const nlohmann::json& file, const Storage& data)
{
    const std::string folder = file.value("cloudFolder", "");
    if (folder.empty())
        return {};
    const auto refuse = [](std::string_view reason) {
        Log::Error(fmt::format("cloudFolder is ignored: {}.", reason));
        return std::filesystem::path();
    };
    // The system would take a path only as far as its first NUL character, and so make another folder.
    if (folder.find('\0') != std::string::npos)
        return refuse("the path holds a NUL character");
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (std::ranges::any_of(folder, isControl))
        return refuse("the path holds a control character");
    if (folder.find_first_not_of(' ') == std::string::npos)
        return refuse("the path is blank");
    if (folder == "~" || folder.starts_with("~/")) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty())
            return refuse("the home folder is not known");
        // As in a shell, "~//x" is in the home folder too: joined whole, "/x" would start again from the root.
        return home / folder.substr(std::min(folder.find_first_not_of('/', 1), folder.size()));
    }
    // Another user's home is not looked up, and a folder of that name in the data folder is surely not meant.
    if (folder.starts_with('~'))
        return refuse("only ~/ stands for a home folder");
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
