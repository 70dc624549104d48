#include "game/core/save/Save.h"

#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/core/save/JsonDataService.h"
#include "game/core/save/SaveFilePath.h"

#include <algorithm>
#include <fmt/core.h>

namespace qv {
namespace {

StatsData DefaultStats()
{
    return {.heroLevel = 1, .powersFoundCatalogIndex = {0}};
}

SettingsData DefaultSettings()
{
    return {.language = -1};
}

CurrentGameData DefaultCurrentGame()
{
    return {.powerSlotLevels = std::vector(Constants::POWER_SLOT_COUNT, 1),
            .difficultyMode = Constants::DIFFICULTY_NORMAL};
}

/// A record that is damaged stays marked in `damaged` until the cloud copy has been read, even once this
/// machine has saved it again.
template <class Record>
Record LoadOr(IDataService& service, const char* path, const Record& defaults, std::set<std::string>& damaged)
{
    try {
        return service.LoadData<Record>(path);
    } catch (const FileNotFound&) {
    } catch (const std::exception&) {
        damaged.insert(path);
    }
    // The service has logged the failure and made sure that this write destroys nothing.
    service.SaveData(path, defaults);
    return defaults;
}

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

int FinishedRuns(const StatsData& stats)
{
    return stats.nbDeath + stats.nbWin;
}

} // namespace

Save::Save(Storage& dataFolder) : DataService(std::make_unique<JsonDataService>(dataFolder))
{
    LoadAllData();
}

Save::~Save() = default;

void Save::LoadAllData()
{
    LoadStatsData();
    LoadSettingsData();
    LoadCurrentGameData();
    LoadMiscData();
    LoadSkillsData();
    LoadTimeData();
    LoadAchievementsData();
    LoadCloudWait();
    FinishClosingRun();
}

void Save::LoadStatsData()
{
    statsData = LoadOr(*DataService, SaveFilePath::STATS, DefaultStats(), damagedRecords);
}

void Save::LoadSettingsData()
{
    // The settings stay on this machine, so their damage is nothing for the cloud to mend.
    std::set<std::string> staysHere;
    settingsData = LoadOr(*DataService, SaveFilePath::SETTINGS, DefaultSettings(), staysHere);
}

void Save::LoadCurrentGameData()
{
    currentGameData = LoadOr(*DataService, SaveFilePath::CURRENT_GAME, DefaultCurrentGame(), damagedRecords);
}

void Save::LoadMiscData()
{
    miscData = LoadOr(*DataService, SaveFilePath::MISC, MiscData(), damagedRecords);
}

void Save::LoadSkillsData()
{
    skillsData = LoadOr(*DataService, SaveFilePath::SKILLS, SkillsData(), damagedRecords);
}

void Save::LoadTimeData()
{
    timeData = LoadOr(*DataService, SaveFilePath::TIME, TimeData(), damagedRecords);
}

void Save::LoadAchievementsData()
{
    achievementsData = LoadOr(*DataService, SaveFilePath::ACHIEVEMENTS, AchievementsData(), damagedRecords);
}

void Save::LoadCloudWait()
{
    std::vector<std::string> stored;
    try {
        stored = DataService->LoadData<CloudWaitData>(SaveFilePath::CLOUD_WAIT).records;
    } catch (const std::exception&) {
        // None yet, or damaged and logged: then only the damage found now waits.
    }
    damagedRecords.insert(stored.begin(), stored.end());
    if (!std::ranges::equal(stored, damagedRecords))
        SaveCloudWait();
}

bool Save::SaveCloudWait()
{
    const CloudWaitData waiting{.records = {damagedRecords.begin(), damagedRecords.end()}};
    return DataService->SaveData(SaveFilePath::CLOUD_WAIT, waiting);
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
    return DataService->SaveData(SaveFilePath::STATS, statsData);
}

bool Save::SaveSettings()
{
    return DataService->SaveData(SaveFilePath::SETTINGS, settingsData);
}

bool Save::SaveCurrentGame()
{
    return DataService->SaveData(SaveFilePath::CURRENT_GAME, currentGameData);
}

bool Save::SaveMisc()
{
    return DataService->SaveData(SaveFilePath::MISC, miscData);
}

bool Save::SaveSkills()
{
    return DataService->SaveData(SaveFilePath::SKILLS, skillsData);
}

bool Save::SaveTime()
{
    return DataService->SaveData(SaveFilePath::TIME, timeData);
}

bool Save::SaveAchievementsData()
{
    return DataService->SaveData(SaveFilePath::ACHIEVEMENTS, achievementsData);
}

// The outcome goes first into a file of its own, and that file is emptied once the run is closed and the
// statistics are saved. The writes land in the order given, so a start that finds it full knows that
// the game closed in between, and finishes the job.
void Save::SaveRunOutcome()
{
    DataService->SaveData(SaveFilePath::FINISHED_RUN, statsData);
    currentGameData.exist = false;
    SaveCurrentGame();
    SaveStats();
    DataService->SaveData(SaveFilePath::FINISHED_RUN, StatsData());
}

void Save::FinishClosingRun()
{
    if (!DataService->Exists(SaveFilePath::FINISHED_RUN))
        return;
    StatsData outcome;
    try {
        outcome = DataService->LoadData<StatsData>(SaveFilePath::FINISHED_RUN);
    } catch (const std::exception&) {
        // The service has logged it and kept the file aside: the records stay as they are.
        return;
    }
    if (FinishedRuns(outcome) == 0)
        return;
    // Statistics that have counted more runs since come from elsewhere, such as the cloud.
    if (FinishedRuns(outcome) >= FinishedRuns(statsData)) {
        Log::Warning("The game was closed while a run ended: that run is closed now.");
        statsData = outcome;
        // These statistics are newer than any cloud copy of them.
        damagedRecords.erase(SaveFilePath::STATS);
        SaveCloudWait();
        currentGameData.exist = false;
        SaveCurrentGame();
        SaveStats();
    }
    DataService->SaveData(SaveFilePath::FINISHED_RUN, StatsData());
}

void Save::Reset()
{
    statsData = DefaultStats();
    currentGameData = DefaultCurrentGame();
    miscData = MiscData();
    skillsData = SkillsData();
    timeData = TimeData();
    achievementsData = AchievementsData();
    damagedRecords.clear();
    SaveCloudWait();
    SaveAllData();
}

void Save::DiscardCurrentGame()
{
    DataService->KeepAside(SaveFilePath::CURRENT_GAME);
    currentGameData = DefaultCurrentGame();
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
