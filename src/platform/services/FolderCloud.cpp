#include "platform/services/FolderCloud.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* SAVE_FILE = "/cloud-save.json";
constexpr const char* REPORTS_FILE = "/achievement-reports.json";
constexpr const char* NOTICES_FILE = "/notices.json";
constexpr int DEEPEST_NESTING = 32;

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The content of a file, which must be of the same kind as `empty`; that itself when there is no file.
Json ReadJson(const Storage& folder, const char* name, const Json& empty)
{
    if (!folder.Exists(name))
        return empty;
    // Writing JSON out again recurses, so a hostile depth is refused on the way in.
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        return !(tooDeep |= depth > DEEPEST_NESTING);
    };
    Json content = Json::parse(folder.Read(name), watchDepth, false);
    if (tooDeep || content.type() != empty.type())
        throw Damaged(folder.PathOf(name) + " is damaged");
    return content;
}

/// Changes some keys of a file that holds an object. A damaged one is kept under another name.
void Merge(Storage& folder, const char* name, const Json& changes)
{
    Json content = Json::object();
    try {
        content = ReadJson(folder, name, content);
    } catch (const Damaged& damage) {
        Log::Warning(std::string(damage.what()) + " and is kept as " + folder.MoveAside(name));
    }
    content.update(changes);
    folder.Write(name, content.dump(), Storage::Flush::yes);
}

std::string TextOf(const Json& notice, const char* key)
{
    const Json value = notice.value(key, Json(""));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

FolderCloud::FolderCloud(const std::filesystem::path& path)
{
    if (!path.empty())
        folder.emplace(path);
}

Storage& FolderCloud::Folder()
{
    if (!folder)
        throw std::runtime_error("no cloud folder is set up");
    return *folder;
}

std::optional<std::string> FolderCloud::Authenticate()
{
    return folder ? std::nullopt : std::optional("NoCloudFolder");
}

/// Whoever can reach the folder owns the account, so its path is all the proof there is.
std::string FolderCloud::RequestServerCode()
{
    return Folder().PathOf(SAVE_FILE);
}

void FolderCloud::SignIn(const std::string& serverCode)
{
    signedIn = serverCode == RequestServerCode();
    if (onEvent)
        onEvent(signedIn ? Event::signedIn : Event::signInFailed);
    if (!signedIn)
        throw std::runtime_error("the code is not that of this account");
}

Storage& FolderCloud::PresentFolder()
{
    // Unlike a folder that holds no copy yet, one that is not there may only be unmounted, and hold it still.
    if (!Folder().Exists("/"))
        throw Unreachable(Folder().PathOf("/") + " is not there");
    return Folder();
}

void FolderCloud::ReportProgress(const std::string& achievementId, int percent)
{
    // Making the folder here would put an empty copy where the real one is still to appear.
    Merge(PresentFolder(), REPORTS_FILE, Json::object({{achievementId, percent}}));
}

std::vector<std::string> FolderCloud::ListCompletedAchievements()
{
    std::vector<std::string> completed;
    const Json reports = ReadJson(Folder(), REPORTS_FILE, Json::object());
    for (const auto& report : reports.items())
        if (report.value() == 100)
            completed.push_back(report.key());
    return completed;
}

std::optional<std::string> FolderCloud::LastNoticeDate()
{
    const auto notices = FetchNotices();
    if (notices.empty())
        return std::nullopt;
    const auto date = [](const Notice& notice) { return std::strtoll(notice.createdAt.c_str(), nullptr, 10); };
    return std::ranges::max(notices, {}, date).createdAt;
}

std::vector<Account::Notice> FolderCloud::FetchNotices()
{
    std::vector<Notice> notices;
    for (const Json& notice : ReadJson(Folder(), NOTICES_FILE, Json::array()))
        notices.push_back({TextOf(notice, "createdAt"), TextOf(notice, "caseId"), TextOf(notice, "projectId"),
                           TextOf(notice, "message")});
    return notices;
}

void FolderCloud::SaveValues(const Values& values)
{
    Json changes = Json::object();
    for (const auto& [key, text] : values)
        changes[key] = Json::parse(text);
    Merge(Folder(), SAVE_FILE, changes);
}

Account::Values FolderCloud::LoadValues(const std::vector<std::string>& keys)
{
    Json copy = Json::object();
    try {
        copy = ReadJson(PresentFolder(), SAVE_FILE, copy);
    } catch (const Damaged& damage) {
        // Nothing in it can be read, so nothing is lost by treating it as empty; the next push keeps it aside.
        Log::Warning(std::string(damage.what()) + ", so it holds nothing");
    }
    Values values;
    for (const std::string& key : keys)
        if (copy.contains(key))
            values[key] = copy[key].dump();
    return values;
}

} // namespace qv
