#include "platform/services/LocalReports.h"

#include "engine/core/Log.h"
#include "engine/ports/Storage.h"
#include "platform/Entries.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace qv {
namespace {

constexpr const char* CONSENT_FILE = "/consent.json";
constexpr const char* ANALYTICS_FILE = "/analytics.jsonl";
constexpr const char* CRASH_FILE = "/crash-reports.log";

std::string Timestamp()
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr)));
}

} // namespace

void LocalReports::UpdateInformation()
{
    if (answer || !data.Exists(CONSENT_FILE))
        return;
    // A damaged file counts as no answer, and the next answer replaces it.
    const auto stored = nlohmann::json::parse(data.Read(CONSENT_FILE), nullptr, false);
    if (stored.contains("consent") && stored["consent"].is_boolean())
        answer = stored["consent"].get<bool>();
}

void LocalReports::SetAnswer(bool agrees)
{
    answer = agrees;
    data.Write(CONSENT_FILE, nlohmann::json{{"consent", agrees}}.dump(), Storage::Flush::yes);
}

void LocalReports::Record(const std::string& name, const std::map<std::string, int>& parameters)
{
    if (collecting && IsGiven())
        Append(ANALYTICS_FILE,
               nlohmann::json{{"event", name}, {"parameters", parameters}, {"time", Timestamp()}}.dump());
}

std::optional<std::string> LocalReports::CheckDependencies()
{
    std::error_code error;
    return std::filesystem::is_directory(data.PathOf("/"), error) ? std::nullopt : std::optional("NoDataFolder");
}

void LocalReports::AddLine(const std::string& line)
{
    // A failure that comes back with every frame must not fill the disk.
    if (std::exchange(lastCrashLine, line) != line)
        Append(CRASH_FILE, Timestamp() + " " + line);
}

void LocalReports::Report(const std::exception& failure, bool fatal)
{
    AddLine(fmt::format("{}: {}", fatal ? "fatal" : "exception", failure.what()));
}

void LocalReports::Append(const char* file, const std::string& line)
{
    const std::string path = data.PathOf(file);
    // Only a plain file in the data folder takes the line: a link would add it to whatever file it leads to, and
    // a pipe would hold the game until someone read it. Anything else is kept aside, so that this report and the
    // later ones are kept.
    if (IsNotAPlainFile(path)) {
        try {
            Log::Warning(
                fmt::format("{} was not a plain file and is kept as {}.", path, data.PathOf(data.MoveAside(file))));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const std::string text = line + '\n';
    struct stat status {};
    const bool appended = descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                          write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (descriptor >= 0)
        close(descriptor);
    if (!appended)
        Log::Error("Unable to append to " + path);
}

} // namespace qv
