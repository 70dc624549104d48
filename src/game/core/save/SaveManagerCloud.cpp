#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Utils.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveFilePath.h"
#include "game/core/save/SaveManager.h"
#include "game/services/Online.h"

namespace qv {
namespace {

constexpr const char* DATE_KEY = "pushDateUnixMilli";

/// The records that travel, each with its key and its file. The settings stay on the device.
template <class Records, class Visitor> void ForEachCloudRecord(Records& records, const Visitor& visit)
{
    visit("stats", SaveFilePath::STATS, records.statsData);
    visit("currentGame", SaveFilePath::CURRENT_GAME, records.currentGameData);
    visit("misc", SaveFilePath::MISC, records.miscData);
    visit("skills", SaveFilePath::SKILLS, records.skillsData);
    visit("time", SaveFilePath::TIME, records.timeData);
    visit("achievements", SaveFilePath::ACHIEVEMENTS, records.achievementsData);
}

} // namespace

Task SaveManager::TryCloudSave()
{
    if (!Online().account.IsSignedIn())
        co_return;
    Log::Info("[CloudSave] The player is signed in.");
    if (!cloudRead) {
        // The copy may hold progress from another machine that this one has never seen.
        Log::Warning("[CloudSave] The cloud copy could not be read at start, so nothing is pushed.");
        co_return;
    }
    co_await CloudSave();
}

Task SaveManager::CloudSave()
{
    save->timeData.pushDateUnixMilli = Time::UnixMilliseconds();
    save->SaveTime();

    Account::Values values{{DATE_KEY, std::to_string(save->timeData.pushDateUnixMilli)}};
    ForEachCloudRecord(*save, [this, &values](const char* key, const char* file, const auto& record) {
        if (!save->damagedRecords.contains(file))
            values[key] = ToJson(record);
    });
    try {
        Online().account.SaveValues(values);
        Log::Info("[CloudSave] Cloud saved");
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return;
}

TaskOf<bool> SaveManager::ShouldCloudLoad()
{
    try {
        const Account::Values values = Online().account.LoadValues({DATE_KEY});
        const std::int64_t pushed = values.empty() ? 0 : Utils::ParseInteger(values.at(DATE_KEY));
        const bool newer = pushed >= 1 && save->timeData.pushDateUnixMilli < pushed;
        // A newer copy counts as read only once it has been loaded.
        cloudRead = !newer;
        co_return newer;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

Task SaveManager::CloudLoad()
{
    LoadRecordsFromCloud([](const char*) { return true; });
    co_return;
}

Task SaveManager::CloudLoadDamagedRecords()
{
    if (cloudRead && !save->damagedRecords.empty())
        LoadRecordsFromCloud([this](const char* file) { return save->damagedRecords.contains(file); });
    co_return;
}

void SaveManager::LoadRecordsFromCloud(const std::function<bool(const char* file)>& wanted)
{
    std::vector<std::string> keys;
    ForEachCloudRecord(*save, [&](const char* key, const char* file, const auto&) {
        if (wanted(file))
            keys.emplace_back(key);
    });

    // Everything is converted before anything is replaced, so a bad value changes no record.
    std::vector<std::function<void()>> replacements;
    try {
        const Account::Values values = Online().account.LoadValues(keys);
        ForEachCloudRecord(*save, [&]<class Record>(const char* key, const char* file, Record& record) {
            if (!wanted(file))
                return;
            if (values.contains(key))
                replacements.push_back([&record, loaded = FromJson<Record>(values.at(key))] { record = loaded; });
            // What the cloud lacks, it cannot lose either: the defaults may be pushed from now on.
            replacements.push_back([this, file] { save->damagedRecords.erase(file); });
        });
    } catch (const std::exception& error) {
        Log::Exception(error);
        return;
    }
    for (const auto& replace : replacements)
        replace();
    cloudRead = true;
    timePlayedAtStart = save->timeData.timePlayed;
    save->SaveAllData();
    Log::Info("[CloudSave] CloudLoaded");
}

} // namespace qv
