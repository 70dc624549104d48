#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Utils.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveManager.h"
#include "game/services/Online.h"

namespace qv {
namespace {

constexpr const char* DATE_KEY = "pushDateUnixMilli";

/// The records that travel, each with its key. The settings stay on the device.
template <class Records, class Visitor> void ForEachCloudRecord(Records& records, const Visitor& visit)
{
    visit("stats", records.statsData);
    visit("currentGame", records.currentGameData);
    visit("misc", records.miscData);
    visit("skills", records.skillsData);
    visit("time", records.timeData);
    visit("achievements", records.achievementsData);
}

} // namespace

Task SaveManager::TryCloudSave()
{
    if (!Online().account.IsSignedIn())
        co_return;
    Log::Info("[CloudSave] The player is signed in.");
    co_await CloudSave();
}

Task SaveManager::CloudSave()
{
    save->timeData.pushDateUnixMilli = Time::UnixMilliseconds();
    save->SaveTime();

    Account::Values values{{DATE_KEY, std::to_string(save->timeData.pushDateUnixMilli)}};
    ForEachCloudRecord(*save, [&values](const char* key, const auto& record) { values[key] = ToJson(record); });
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
        co_return pushed >= 1 && save->timeData.pushDateUnixMilli < pushed;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

Task SaveManager::CloudLoad()
{
    std::vector<std::string> keys;
    ForEachCloudRecord(*save, [&keys](const char* key, const auto&) { keys.emplace_back(key); });

    // Everything is converted before anything is replaced, so a bad value changes no record.
    std::vector<std::function<void()>> replacements;
    try {
        const Account::Values values = Online().account.LoadValues(keys);
        ForEachCloudRecord(*save, [&]<class Record>(const char* key, Record& record) {
            if (values.contains(key))
                replacements.push_back([&record, loaded = FromJson<Record>(values.at(key))] { record = loaded; });
        });
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return;
    }
    for (const auto& replace : replacements)
        replace();
    timePlayedAtStart = save->timeData.timePlayed;
    save->SaveAllData();
    Log::Info("[CloudSave] CloudLoaded");
}

} // namespace qv
