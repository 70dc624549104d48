#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Utils.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveFilePath.h"
#include "game/core/save/SaveManager.h"
#include "game/services/Online.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace qv {
namespace {

constexpr const char* DATE_KEY = "pushDateUnixMilli";

/// The records that travel, each with its key and its file. The settings stay on the device.
template <class Visitor> void ForEachCloudRecord(Save& save, const Visitor& visit)
{
    Save::ForEachRecord(save, [&visit](const char* file, const char* key, auto& record, const auto&) {
        if (key)
            visit(key, file, record);
    });
}

} // namespace

Task SaveManager::TryCloudSave()
{
    if (!Online().account.IsSignedIn())
        co_return;
    Log::Info("[CloudSave] The player is signed in.");
    // Once the game has started, the copy is read only to decide whether to push: loading it under a running
    // game would take the run from under the player. A newer one waits for the next start.
    const std::optional<std::int64_t> pushed = co_await ReadCloudDate();
    if (!pushed) {
        Log::Warning("[CloudSave] The cloud copy could not be read, so nothing is pushed.");
        co_return;
    }
    if (IsNewerThanKnown(*pushed)) {
        Log::Warning("[CloudSave] The cloud copy is newer than this machine's save: nothing is pushed over it, and "
                     "it is loaded at the next start.");
        co_return;
    }
    co_await CloudSave();
}

Task SaveManager::SyncFromCloud()
{
    const bool newer = co_await ShouldCloudLoad();
    Log::Info(fmt::format("[CloudSave] shouldCloudLoad {}", newer ? "True" : "False"));
    if (newer)
        co_await CloudLoad();
    else
        co_await CloudLoadDamagedRecords();
}

Task SaveManager::CloudSave()
{
    const std::int64_t pushed = Time::UnixMilliseconds();
    save->timeData.pushDateUnixMilli = pushed;
    save->SaveTime();

    // The texts are taken here, on the game's thread, as the records are at this moment.
    Account::Values values{{DATE_KEY, std::to_string(pushed)}};
    ForEachCloudRecord(*save, [this, &values](const char* key, const char* file, const auto& record) {
        if (!save->waitingForCloud.HoldsBack(file))
            values[key] = ToJson(record);
    });
    try {
        Later<void> push = Online().account.SaveValues(std::move(values));
        co_await Finished(std::move(push));
        save->KnowCloudCopy(pushed);
        Log::Info("[CloudSave] Cloud saved");
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

TaskOf<std::optional<std::int64_t>> SaveManager::ReadCloudDate()
{
    const std::vector<std::string> keys{DATE_KEY};
    const std::optional<Account::Values> values = co_await ReadCloud(keys);
    if (!values)
        co_return std::nullopt;
    std::int64_t pushed = 0;
    try {
        pushed = values->empty() ? 0 : Utils::ParseInteger(values->at(DATE_KEY));
    } catch (const std::exception& error) {
        // A date that cannot be read makes no copy newer; the next push mends it.
        Log::Exception(error);
    }
    // A copy of this machine's own last push: the game may have closed before it heard that the push had landed.
    if (pushed >= 1 && pushed == save->timeData.pushDateUnixMilli)
        save->KnowCloudCopy(pushed);
    co_return pushed;
}

bool SaveManager::IsNewer(std::int64_t pushed) const
{
    return pushed >= 1 && save->timeData.pushDateUnixMilli < pushed;
}

// Unlike the time record's push date, what this machine knows of the copy outlives a reset, whose first push
// must go over the copy that the reset leaves behind.
bool SaveManager::IsNewerThanKnown(std::int64_t pushed) const
{
    return pushed >= 1 && save->KnownCloudCopyDate() < pushed;
}

TaskOf<bool> SaveManager::ShouldCloudLoad()
{
    const std::optional<std::int64_t> pushed = co_await ReadCloudDate();
    if (!pushed)
        co_return false;
    const bool newer = IsNewer(*pushed);
    newerCopyDate = newer ? *pushed : 0;
    // A newer copy counts as read only once it has been loaded.
    cloudRead = !newer;
    co_return newer;
}

Task SaveManager::CloudLoad()
{
    const std::function<bool(const char*)> all = [](const char*) { return true; };
    co_await LoadRecordsFromCloud(all);
}

Task SaveManager::CloudLoadDamagedRecords()
{
    if (!cloudRead || !save->waitingForCloud.AnyWaitsForCloud())
        co_return;
    const std::function<bool(const char*)> waiting = [this](const char* file) {
        return save->waitingForCloud.WaitsForCloud(file);
    };
    co_await LoadRecordsFromCloud(waiting);
}

TaskOf<std::optional<Account::Values>> SaveManager::ReadCloud(std::vector<std::string> keys) const
{
    try {
        Later<Account::Values> read = Online().account.LoadValues(std::move(keys));
        co_return co_await Finished(std::move(read));
    } catch (const Account::Unreachable& away) {
        // A copy that this machine has never pushed nor loaded may simply not have been made yet: the first
        // push makes it. Otherwise it is away, and holds what was pushed to it all the same. A machine that cannot
        // tell waits.
        if (!save->HasUsedCloud())
            co_return Account::Values();
        Log::Exception(away);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return std::nullopt;
}

Task SaveManager::LoadRecordsFromCloud(std::function<bool(const char* file)> wanted)
{
    std::vector<std::string> keys;
    ForEachCloudRecord(*save, [&](const char* key, const char* file, const auto&) {
        if (wanted(file))
            keys.emplace_back(key);
    });

    const std::optional<Account::Values> values = co_await ReadCloud(keys);
    if (!values)
        co_return;
    cloudRead = true;

    // Every value is converted before any record is replaced, so that a failure leaves nothing half done.
    std::vector<std::function<void()>> replacements;
    std::vector<const char*> unusable;
    ForEachCloudRecord(*save, [&]<class Record>(const char* key, const char* file, Record& record) {
        if (!wanted(file))
            return;
        if (values->contains(key)) {
            try {
                replacements.push_back([&record, loaded = FromJson<Record>(values->at(key))] { record = loaded; });
            } catch (const std::exception& error) {
                Log::Exception(error);
                unusable.push_back(file);
                return;
            }
        }
        // What the cloud lacks, it cannot lose either: the defaults may be pushed once the record has landed.
        replacements.push_back([this, file] { save->waitingForCloud.ReleaseWhenWritten(file); });
    });
    // A cloud value that cannot be used holds nothing to keep: this machine's record stays, and the next push
    // replaces the value with it. The copy's other records are taken all the same.
    for (const char* file : unusable)
        save->waitingForCloud.Remove(file);
    for (const auto& replace : replacements)
        replace();
    if (wanted(SaveFilePath::CURRENT_GAME))
        CloseRunOlderThanStats(*values, unusable);
    const auto isTime = [](std::string_view file) { return file == SaveFilePath::TIME; };
    if (wanted(SaveFilePath::TIME) && values->contains("time") && std::ranges::none_of(unusable, isTime))
        timePlayedAtStart = save->timeData.timePlayed;
    // The copy is taken in as of its own date even when its time record could not be, so that it is neither
    // loaded again over what is played before the next push nor mistaken for a newer one by that push.
    save->timeData.pushDateUnixMilli = std::max(save->timeData.pushDateUnixMilli, newerCopyDate);
    save->KnowCloudCopy(newerCopyDate);
    newerCopyDate = 0;
    save->SaveAllData();
    // For the records whose cloud value could not be used: this machine's record stands, and the next push
    // mends the copy with it. The others leave the list as their files land.
    save->SaveCloudWait();
    Log::Info("[CloudSave] CloudLoaded");
}

// The copy's statistics may count the end of the very run that this machine still has saved, when another
// machine played it on: continuing it here beside them would count it twice. A copy without any run leaves
// this machine's, as it leaves any record that it lacks.
void SaveManager::CloseRunOlderThanStats(const Account::Values& values, const std::vector<const char*>& unusable)
{
    const auto isRun = [](std::string_view file) { return file == SaveFilePath::CURRENT_GAME; };
    const bool statsTaken = values.contains("stats") && std::ranges::none_of(unusable, [](std::string_view file) {
                                return file == SaveFilePath::STATS;
                            });
    if (!statsTaken || std::ranges::none_of(unusable, isRun) || !save->currentGameData.exist)
        return;
    Log::Warning("[CloudSave] The cloud copy's statistics are newer than the run saved here, which is closed.");
    save->currentGameData.exist = false;
}

} // namespace qv
