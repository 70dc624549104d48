#include "game/core/save/Save.h"

#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "game/core/save/JsonDataService.h"

#include <fmt/core.h>

namespace qv {
namespace {

/// The field of that name in a record whose fields are all of one type, or none.
template <class Field, class Record> Field* FieldByKey(Record& record, std::string_view key, const char* kind)
{
    Field* found = nullptr;
    Record::ForEachField(record, [&](std::string_view name, Field& field) {
        if (name == key)
            found = &field;
    });
    if (!found)
        Log::Info(fmt::format("ERROR {} not found {}", kind, key));
    return found;
}

} // namespace

Save::Save(Storage& dataFolder) : DataService(std::make_unique<JsonDataService>(dataFolder)), files(*DataService)
{
    LoadAllData();
}

Save::~Save()
{
    // A landing may call for another write (the journal, the waiting list, what waited for them), so it goes
    // round a few times; a disk that keeps failing is tried once a round.
    try {
        for (int round = 0; round < 4 && !files.AllSettled(); ++round)
            Step(true, true);
        Step(true, false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Save::LoadAllData()
{
    std::set<std::string> waitedBefore;
    {
        // Nothing is written before every file is in, so that a damaged record's defaults never take its file's
        // place before the waiting list that names it.
        const ScopedFlag busy(loading);
        LoadStatsData();
        LoadSettingsData();
        LoadCurrentGameData();
        LoadMiscData();
        LoadSkillsData();
        LoadTimeData();
        LoadAchievementsData();
        waitedBefore = LoadCloudWait();
        LoadCloudCopy();
        FinishClosingRun(waitedBefore);
    }
    Step(false, false);
}

template <class Record>
void Save::LoadRecord(const char* file, const char* cloudKey, Record& record, const Record& defaults)
{
    try {
        record = DataService->LoadData<Record>(file);
        files.Found(file, ToJson(record));
        return;
    } catch (const FileNotFound&) {
        record = defaults;
    } catch (const Unreadable&) {
        // Its file may well hold the real record: it is neither replaced nor pushed over while the game runs.
        record = defaults;
        files.Refuse(file);
        if (cloudKey)
            waitingForCloud.AddUnreadable(file);
        return;
    } catch (const std::exception&) {
        // Damaged: the service keeps the file aside when the defaults are written, and the cloud copy may still
        // hold the real record. The settings stay on this machine, so there is nothing to wait for.
        record = defaults;
        if (cloudKey) {
            waitingForCloud.AddDamaged(file);
            files.Ask(SaveFilePath::CLOUD_WAIT);
        }
    }
    files.Ask(file);
}

void Save::LoadOne(std::string_view wanted)
{
    ForEachRecord(*this, [this, wanted](const char* file, const char* cloudKey, auto& record, const auto& defaults) {
        if (file == wanted)
            LoadRecord(file, cloudKey, record, defaults);
    });
    Step(false, false);
}

void Save::LoadStatsData()
{
    LoadOne(SaveFilePath::STATS);
}

void Save::LoadSettingsData()
{
    LoadOne(SaveFilePath::SETTINGS);
}

void Save::LoadCurrentGameData()
{
    LoadOne(SaveFilePath::CURRENT_GAME);
}

void Save::LoadMiscData()
{
    LoadOne(SaveFilePath::MISC);
}

void Save::LoadSkillsData()
{
    LoadOne(SaveFilePath::SKILLS);
}

void Save::LoadTimeData()
{
    LoadOne(SaveFilePath::TIME);
}

void Save::LoadAchievementsData()
{
    LoadOne(SaveFilePath::ACHIEVEMENTS);
}

std::set<std::string> Save::LoadCloudWait()
{
    // Most starts have nothing waiting, and then no list.
    if (!DataService->Exists(SaveFilePath::CLOUD_WAIT)) {
        if (!waitingForCloud.Data().records.empty())
            files.Ask(SaveFilePath::CLOUD_WAIT);
        return {};
    }
    CloudWaitData stored;
    try {
        stored = DataService->LoadData<CloudWaitData>(SaveFilePath::CLOUD_WAIT);
    } catch (const Unreadable&) {
        files.Refuse(SaveFilePath::CLOUD_WAIT);
        return {};
    } catch (const std::exception&) {
        // Damaged and logged: then only the damage found now waits.
        files.Ask(SaveFilePath::CLOUD_WAIT);
        return {};
    }
    if (waitingForCloud.Restore(stored))
        files.Ask(SaveFilePath::CLOUD_WAIT);
    return {stored.records.begin(), stored.records.end()};
}

void Save::LoadCloudCopy()
{
    // A machine that kept no such file yet knows the copy by the push date of its time record.
    cloudCopy.pushDateUnixMilli = timeData.pushDateUnixMilli;
    cloudCopyKnown = !waitingForCloud.HoldsBack(SaveFilePath::TIME);
    if (!DataService->Exists(SaveFilePath::CLOUD_COPY)) {
        // Kept from now on, since a reset empties the time record.
        if (cloudCopy.pushDateUnixMilli > 0)
            files.Ask(SaveFilePath::CLOUD_COPY);
        return;
    }
    try {
        cloudCopy = DataService->LoadData<CloudCopyData>(SaveFilePath::CLOUD_COPY);
        cloudCopyKnown = true;
    } catch (const Unreadable&) {
        files.Refuse(SaveFilePath::CLOUD_COPY);
        cloudCopyKnown = false;
    } catch (const std::exception&) {
        cloudCopyKnown = false;
    }
}

void Save::KnowCloudCopy(std::int64_t pushDateUnixMilli)
{
    if (cloudCopyKnown && pushDateUnixMilli <= cloudCopy.pushDateUnixMilli)
        return;
    cloudCopy.pushDateUnixMilli = std::max(cloudCopy.pushDateUnixMilli, pushDateUnixMilli);
    cloudCopyKnown = true;
    Request(SaveFilePath::CLOUD_COPY);
}

bool Save::SaveCloudWait()
{
    return Request(SaveFilePath::CLOUD_WAIT);
}

void Save::SaveAllData()
{
    SaveStats();
    SaveSettings();
    SaveCurrentGame();
    SaveMisc();
    SaveSkills();
    SaveTime();
    SaveAchievementsData();
}

bool Save::SaveStats()
{
    return Request(SaveFilePath::STATS);
}

bool Save::SaveSettings()
{
    return Request(SaveFilePath::SETTINGS);
}

bool Save::SaveCurrentGame()
{
    return Request(SaveFilePath::CURRENT_GAME);
}

bool Save::SaveMisc()
{
    return Request(SaveFilePath::MISC);
}

bool Save::SaveSkills()
{
    return Request(SaveFilePath::SKILLS);
}

bool Save::SaveTime()
{
    return Request(SaveFilePath::TIME);
}

bool Save::SaveAchievementsData()
{
    return Request(SaveFilePath::ACHIEVEMENTS);
}

void Save::Reset()
{
    ForEachRecord(*this, [](const char* file, const char*, auto& record, const auto& defaults) {
        if (file != std::string_view(SaveFilePath::SETTINGS))
            record = defaults;
    });
    waitingForCloud.Clear();
    // A run still being closed would otherwise be counted into the fresh statistics at the next start.
    journal.Clear();
    files.Ask(SaveFilePath::FINISHED_RUN);
    files.Ask(SaveFilePath::CLOUD_WAIT);
    SaveAllData();
}

void Save::DiscardCurrentGame()
{
    DataService->KeepAside(SaveFilePath::CURRENT_GAME);
    currentGameData = CurrentGameData::Defaults();
    SaveCurrentGame();
}

int Save::GetSkillLevel(std::string_view skillLevelKey) const
{
    const int* level = FieldByKey<const int>(skillsData, skillLevelKey, "skill");
    return level ? *level : 0;
}

void Save::SetSkillLevel(std::string_view skillLevelKey, int skillLevelValue)
{
    if (int* level = FieldByKey<int>(skillsData, skillLevelKey, "skill")) {
        *level = skillLevelValue;
        SaveSkills();
    }
}

bool Save::GetAchievementByKey(std::string_view achievementKey) const
{
    const bool* unlocked = FieldByKey<const bool>(achievementsData, achievementKey, "achievement");
    return unlocked && *unlocked;
}

void Save::SetAchievementByKey(std::string_view achievementKey, bool value)
{
    if (bool* unlocked = FieldByKey<bool>(achievementsData, achievementKey, "achievement")) {
        *unlocked = value;
        SaveAchievementsData();
    }
}

} // namespace qv
