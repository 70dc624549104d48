#include "platform/services/FolderCloud.h"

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

/// Builds the value as the library's own parser does, but refuses a depth that writing the value out again,
/// which recurses, could not take. The library's parser with a callback would take time that grows with the
/// square of a long list's length.
class ShallowParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit ShallowParser(Json& result) : json_sax_dom_parser(result, false) {}

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

private:
    bool Enter() { return ++depth <= DEEPEST_NESTING; }
    bool Leave()
    {
        --depth;
        return true;
    }

    int depth = 0;
};

/// The content of a file, which must be of the same kind as `empty`; that itself when there is no file.
Json ReadJson(const Storage& folder, const char* name, const Json& empty)
{
    if (!folder.Exists(name))
        return empty;
    std::string text;
    try {
        text = folder.Read(name);
    } catch (const Storage::NotAFile& strange) {
        throw Damaged(strange.what());
    }
    Json content;
    ShallowParser parser(content);
    if (!Json::sax_parse(text, &parser) || parser.is_errored() || content.type() != empty.type())
        throw Damaged(folder.PathOf(name) + " is damaged");
    return content;
}

std::string TextOf(const Json& notice, const char* key)
{
    const Json value = notice.value(key, Json(""));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

FolderCloud::FolderCloud(const std::filesystem::path& path)
{
    // Only a push makes the folder, and only one that was never seen.
    if (!path.empty()) {
        folder.emplace(path, DiskStorage::Flushing::asAsked, DiskStorage::Making::never);
        shown.emplace(path, DiskStorage::Flushing::asAsked, DiskStorage::Making::never);
    }
}

Storage& FolderCloud::Folder()
{
    if (!folder)
        throw std::runtime_error("no cloud folder is set up");
    return *folder;
}

const Storage& FolderCloud::Shown() const
{
    if (!shown)
        throw std::runtime_error("no cloud folder is set up");
    return *shown;
}

std::optional<std::string> FolderCloud::Authenticate()
{
    return shown ? std::nullopt : std::optional("NoCloudFolder");
}

/// Whoever can reach the folder owns the account, so its path is all the proof there is.
std::string FolderCloud::RequestServerCode()
{
    return Shown().PathOf(SAVE_FILE);
}

void FolderCloud::SignIn(const std::string& serverCode)
{
    signedIn = serverCode == RequestServerCode();
    if (onEvent)
        onEvent(signedIn ? Event::signedIn : Event::signInFailed);
    if (!signedIn)
        throw std::runtime_error("the code is not that of this account");
}

bool FolderCloud::IsPresent()
{
    const bool present = Folder().Exists("/");
    seen |= present;
    return present;
}

Storage& FolderCloud::PresentFolder()
{
    // Unlike a folder that holds no copy yet, one that is not there may only be unmounted, and hold it still.
    if (!IsPresent())
        throw Unreachable(Folder().PathOf("/") + " is not there");
    return Folder();
}

/// Changes some keys of a file that holds an object. A damaged one is kept under another name.
void FolderCloud::Merge(const char* name, const Json& changes, bool mayMakeFolder, Warnings& warnings)
{
    Json content = Json::object();
    try {
        content = ReadJson(Folder(), name, content);
    } catch (const Damaged& damage) {
        warnings.push_back(std::string(damage.what()) + " and is kept as " + Folder().MoveAside(name));
    }
    content.update(changes);
    // Checked right before the write, since the folder may have gone while the file was read.
    if (!IsPresent()) {
        if (!mayMakeFolder || seen)
            throw Unreachable(Folder().PathOf("/") + " is not there");
        std::filesystem::create_directories(Folder().PathOf("/"));
    }
    Folder().Write(name, content.dump(), Storage::Flush::yes);
}

Later<void> FolderCloud::ReportProgress(const std::string& achievementId, int percent)
{
    return worker.Run([this, report = Json::object({{achievementId, percent}})](Warnings& warnings) {
        // Making the folder here would put an empty copy where the real one is still to appear.
        Merge(REPORTS_FILE, report, false, warnings);
    });
}

std::vector<std::string> FolderCloud::ListCompletedAchievements()
{
    std::vector<std::string> completed;
    const Json reports = ReadJson(Shown(), REPORTS_FILE, Json::object());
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
    for (const Json& notice : ReadJson(Shown(), NOTICES_FILE, Json::array()))
        notices.push_back({TextOf(notice, "createdAt"), TextOf(notice, "caseId"), TextOf(notice, "projectId"),
                           TextOf(notice, "message")});
    return notices;
}

Later<void> FolderCloud::SaveValues(Values values)
{
    return worker.Run([this, values = std::move(values)](Warnings& warnings) {
        Json changes = Json::object();
        for (const auto& [key, text] : values)
            changes[key] = Json::parse(text);
        Merge(SAVE_FILE, changes, true, warnings);
    });
}

Later<Account::Values> FolderCloud::LoadValues(std::vector<std::string> keys)
{
    return worker.Run([this, keys = std::move(keys)](Warnings& warnings) { return Load(keys, warnings); });
}

Account::Values FolderCloud::Load(const std::vector<std::string>& keys, Warnings& warnings)
{
    Json copy = Json::object();
    try {
        copy = ReadJson(PresentFolder(), SAVE_FILE, copy);
    } catch (const Damaged& damage) {
        // Nothing in it can be read, so nothing is lost by treating it as empty; the next push keeps it aside.
        warnings.push_back(std::string(damage.what()) + ", so it holds nothing");
    }
    Values values;
    for (const std::string& key : keys)
        if (copy.contains(key))
            values[key] = copy[key].dump();
    return values;
}

} // namespace qv
