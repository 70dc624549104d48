#include "game/core/save/Save.h"

#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/core/save/JsonDataService.h"
#include "game/core/save/SaveFilePath.h"
#include "game/core/save/SavedStats.h"

#include <algorithm>
#include <cstdint>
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

/// Wide enough for any two stored counts.
std::int64_t FinishedRuns(const StatsData& stats)
{
    return std::int64_t{stats.nbDeath} + stats.nbWin;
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
    FinishClosingRun(LoadCloudWait());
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

std::set<std::string> Save::LoadCloudWait()
{
    std::vector<std::string> stored;
    // Most starts have nothing waiting, and then no list.
    if (DataService->Exists(SaveFilePath::CLOUD_WAIT)) {
        try {
            stored = DataService->LoadData<CloudWaitData>(SaveFilePath::CLOUD_WAIT).records;
        } catch (const std::exception&) {
            // Damaged and logged: then only the damage found now waits.
        }
    }
    damagedRecords.insert(stored.begin(), stored.end());
    if (!std::ranges::equal(stored, damagedRecords))
        SaveCloudWait();
    return {stored.begin(), stored.end()};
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
    const bool written = DataService->SaveData(SaveFilePath::STATS, statsData);
    if (written)
        Written(SaveFilePath::STATS);
    return written;
}

bool Save::SaveSettings()
{
    return DataService->SaveData(SaveFilePath::SETTINGS, settingsData);
}

bool Save::SaveCurrentGame()
{
    const bool written = DataService->SaveData(SaveFilePath::CURRENT_GAME, currentGameData);
    if (written)
        Written(SaveFilePath::CURRENT_GAME);
    return written;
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

// The outcome goes first into a file of its own, and that file is emptied only once the statistics and the
// closed run have both been written. The writes land in the order given, so a start that finds it full knows
// that the game closed or a write failed in between, and finishes the job.
void Save::SaveRunOutcome()
{
    if (DataService->SaveData(SaveFilePath::FINISHED_RUN, statsData))
        journalFull = true;
    outcomeMissingFrom = {SaveFilePath::CURRENT_GAME, SaveFilePath::STATS};
    currentGameData.exist = false;
    SaveCurrentGame();
    if (outcomeMissingFrom.contains(SaveFilePath::STATS))
        SaveStats();
}

void Save::Written(const char* file)
{
    outcomeMissingFrom.erase(file);
    // One of the two that failed while the run was closed is tried again along with the other, so that a
    // disk that was full for a moment neither loses the outcome nor leaves the journal to close a run that is
    // played later.
    if (outcomeMissingFrom.contains(SaveFilePath::STATS))
        SaveStats();
    else if (outcomeMissingFrom.contains(SaveFilePath::CURRENT_GAME))
        SaveCurrentGame();
    EmptyJournalOnceWritten();
}

void Save::EmptyJournalOnceWritten()
{
    if (journalFull && outcomeMissingFrom.empty() && DataService->SaveData(SaveFilePath::FINISHED_RUN, StatsData()))
        journalFull = false;
}

void Save::FinishClosingRun(const std::set<std::string>& waitedBefore)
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
    if (!StatsArePossible(outcome)) {
        Log::Error("The statistics of the run that was ending hold values that are out of range.");
        DataService->KeepAside(SaveFilePath::FINISHED_RUN);
        return;
    }
    const std::int64_t ended = FinishedRuns(outcome);
    const std::int64_t counted = FinishedRuns(statsData);
    if (ended == 0)
        return;
    journalFull = true;
    // Statistics that have counted more runs since come from elsewhere, such as the cloud.
    if (ended < counted) {
        EmptyJournalOnceWritten();
        return;
    }
    Log::Warning("A run was still ending when the game last stopped, or a write failed: that run is closed now.");
    outcomeMissingFrom = {SaveFilePath::CURRENT_GAME};
    // Statistics that have counted the run already were written after the outcome, and may hold more.
    if (ended > counted) {
        statsData = outcome;
        outcomeMissingFrom.insert(SaveFilePath::STATS);
        // These statistics are newer than any cloud copy of them, unless they were waiting for the cloud when
        // the run was played: then they grew from defaults, and the cloud still holds the real ones.
        if (!waitedBefore.contains(SaveFilePath::STATS) && damagedRecords.erase(SaveFilePath::STATS))
            SaveCloudWait();
    }
    currentGameData.exist = false;
    SaveCurrentGame();
    if (outcomeMissingFrom.contains(SaveFilePath::STATS))
        SaveStats();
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
