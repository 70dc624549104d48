#include "game/core/save/Save.h"

#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "game/core/Constants.h"
#include "game/core/save/JsonDataService.h"
#include "game/core/save/SaveFilePath.h"
#include "game/core/save/SavedStats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/core.h>
#include <utility>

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
/// machine has saved it again. True when the record fell back to its defaults, which are then to be written:
/// the service has logged the failure and made sure that this write destroys nothing.
template <class Record>
bool LoadOr(IDataService& service, const char* path, const Record& defaults, std::set<std::string>& damaged,
            Record& record)
{
    try {
        record = service.LoadData<Record>(path);
        return false;
    } catch (const FileNotFound&) {
    } catch (const std::exception&) {
        damaged.insert(path);
    }
    record = defaults;
    return true;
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

Save::~Save()
{
    // A landing may call for another write (the journal, the waiting list, what waited for them), so it goes
    // round a few times; a disk that keeps failing is tried once a round.
    const auto underWay = [this] {
        return std::ranges::any_of(writes, [](const auto& file) { return !file.second.underWay.empty(); });
    };
    try {
        for (int round = 0; round < 4 && (underWay() || !unwritten.empty()); ++round) {
            TakeLandings(true);
            WriteAgainWhatFailed();
        }
        TakeLandings(true);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void Save::LoadAllData()
{
    {
        // A damaged record's defaults take its file's place only once the waiting list names it, so that a
        // game closed in between never starts on defaults that nothing waits to mend.
        const ScopedFlag loading(loadingAll);
        LoadStatsData();
        LoadSettingsData();
        LoadCurrentGameData();
        LoadMiscData();
        LoadSkillsData();
        LoadTimeData();
        LoadAchievementsData();
    }
    const std::set<std::string> waitedBefore = LoadCloudWait();
    for (const auto write : std::exchange(defaultsToWrite, {}))
        (this->*write)();
    FinishClosingRun(waitedBefore);
}

void Save::WriteDefaults(bool (Save::*write)())
{
    if (loadingAll)
        defaultsToWrite.push_back(write);
    else
        (this->*write)();
}

void Save::LoadStatsData()
{
    if (LoadOr(*DataService, SaveFilePath::STATS, DefaultStats(), damagedRecords, statsData))
        WriteDefaults(&Save::SaveStats);
}

void Save::LoadSettingsData()
{
    // The settings stay on this machine, so their damage is nothing for the cloud to mend.
    std::set<std::string> staysHere;
    if (LoadOr(*DataService, SaveFilePath::SETTINGS, DefaultSettings(), staysHere, settingsData))
        WriteDefaults(&Save::SaveSettings);
}

void Save::LoadCurrentGameData()
{
    if (LoadOr(*DataService, SaveFilePath::CURRENT_GAME, DefaultCurrentGame(), damagedRecords, currentGameData))
        WriteDefaults(&Save::SaveCurrentGame);
}

void Save::LoadMiscData()
{
    if (LoadOr(*DataService, SaveFilePath::MISC, MiscData(), damagedRecords, miscData))
        WriteDefaults(&Save::SaveMisc);
}

void Save::LoadSkillsData()
{
    if (LoadOr(*DataService, SaveFilePath::SKILLS, SkillsData(), damagedRecords, skillsData))
        WriteDefaults(&Save::SaveSkills);
}

void Save::LoadTimeData()
{
    if (LoadOr(*DataService, SaveFilePath::TIME, TimeData(), damagedRecords, timeData))
        WriteDefaults(&Save::SaveTime);
}

void Save::LoadAchievementsData()
{
    if (LoadOr(*DataService, SaveFilePath::ACHIEVEMENTS, AchievementsData(), damagedRecords, achievementsData))
        WriteDefaults(&Save::SaveAchievementsData);
}

std::set<std::string> Save::LoadCloudWait()
{
    std::vector<std::string> stored;
    bool readable = true;
    // Most starts have nothing waiting, and then no list.
    if (DataService->Exists(SaveFilePath::CLOUD_WAIT)) {
        try {
            stored = DataService->LoadData<CloudWaitData>(SaveFilePath::CLOUD_WAIT).records;
        } catch (const std::exception&) {
            // Damaged and logged: then only the damage found now waits.
            readable = false;
        }
    }
    damagedRecords.insert(stored.begin(), stored.end());
    if (!readable || !std::ranges::equal(stored, damagedRecords))
        SaveCloudWait();
    return {stored.begin(), stored.end()};
}

bool Save::SaveCloudWait()
{
    const CloudWaitData waiting{.records = {damagedRecords.begin(), damagedRecords.end()}};
    return Write(SaveFilePath::CLOUD_WAIT, waiting);
}

void Save::ReleaseWhenWritten(const char* file)
{
    releasing.insert(file);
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
    return Write(SaveFilePath::STATS, statsData);
}

bool Save::SaveSettings()
{
    return Write(SaveFilePath::SETTINGS, settingsData);
}

bool Save::SaveCurrentGame()
{
    return Write(SaveFilePath::CURRENT_GAME, currentGameData);
}

bool Save::SaveMisc()
{
    return Write(SaveFilePath::MISC, miscData);
}

bool Save::SaveSkills()
{
    return Write(SaveFilePath::SKILLS, skillsData);
}

bool Save::SaveTime()
{
    return Write(SaveFilePath::TIME, timeData);
}

bool Save::SaveAchievementsData()
{
    return Write(SaveFilePath::ACHIEVEMENTS, achievementsData);
}

bool Save::SaveJournal()
{
    const FinishedRunData journal =
        outcomeMissingFrom.empty()
            ? FinishedRunData()
            : FinishedRunData(journalOutcome, {outcomeMissingFrom.begin(), outcomeMissingFrom.end()});
    return Write(SaveFilePath::FINISHED_RUN, journal);
}

template <class Record> bool Save::Write(const char* file, const Record& record)
{
    // Even a write that waits is the latest: one made before it says nothing of what the record holds now.
    Writes& made = writes[file];
    ++made.latest;
    if (MustWait(file)) {
        unwritten.insert(file);
        return false;
    }
    const Stored stored = DataService->Store(file, record);
    if (stored == Stored::underWay)
        made.underWay.push_back(made.latest);
    else if (stored == Stored::refused)
        // Nothing can wait for it, nor try it again.
        unwritten.erase(file);
    else
        Ended(file, stored == Stored::landed);
    // The time record is written every second, so it would try again what fails far too often to be read in
    // the log; it tries itself again all the same.
    if (file != std::string_view(SaveFilePath::TIME))
        WriteAgainWhatFailed(file);
    return stored == Stored::landed || stored == Stored::underWay;
}

bool Save::Settled(const char* file) const
{
    const auto found = writes.find(file);
    return !unwritten.contains(file) && (found == writes.end() || found->second.underWay.empty());
}

// Until the waiting list that names a damaged record has landed, the damaged file stays where it is; and the
// run being closed stays open on the disk until the journal that holds its outcome has landed. A game closed
// meanwhile then finds either at its next start, and loses nothing.
bool Save::MustWait(const char* file) const
{
    return (damagedRecords.contains(file) && !Settled(SaveFilePath::CLOUD_WAIT)) ||
           (outcomeMissingFrom.contains(file) && !Settled(SaveFilePath::FINISHED_RUN));
}

void Save::TakeLandings(bool waitForAll)
{
    for (const IDataService::Landing& landing : DataService->TakeLandings(waitForAll)) {
        const auto found = writes.find(landing.name);
        if (found == writes.end() || found->second.underWay.empty())
            continue;
        const std::uint64_t number = found->second.underWay.front();
        found->second.underWay.pop_front();
        // An earlier write that lands or fails says nothing of a later one.
        if (number == found->second.latest)
            Ended(landing.name, landing.landed);
    }
}

void Save::Ended(const std::string& file, bool landed)
{
    if (!landed) {
        unwritten.insert(file);
        return;
    }
    unwritten.erase(file);
    if (releasing.erase(file) && damagedRecords.erase(file))
        SaveCloudWait();
    if (outcomeMissingFrom.erase(file))
        SaveJournal();
    // What waited for it may go now.
    if (file == SaveFilePath::CLOUD_WAIT || file == SaveFilePath::FINISHED_RUN)
        WriteAgainWhatFailed();
}

void Save::WriteAgainWhatFailed(std::string_view justWritten)
{
    if (writingAgain || unwritten.empty())
        return;
    const ScopedFlag busy(writingAgain);
    // The journal and the waiting list first, since records may wait for them.
    static const std::array<std::pair<const char*, bool (Save::*)()>, 9> WRITERS{{
        {SaveFilePath::FINISHED_RUN, &Save::SaveJournal},
        {SaveFilePath::CLOUD_WAIT, &Save::SaveCloudWait},
        {SaveFilePath::STATS, &Save::SaveStats},
        {SaveFilePath::SETTINGS, &Save::SaveSettings},
        {SaveFilePath::CURRENT_GAME, &Save::SaveCurrentGame},
        {SaveFilePath::MISC, &Save::SaveMisc},
        {SaveFilePath::SKILLS, &Save::SaveSkills},
        {SaveFilePath::TIME, &Save::SaveTime},
        {SaveFilePath::ACHIEVEMENTS, &Save::SaveAchievementsData},
    }};
    for (const auto& [file, write] : WRITERS)
        if (file != justWritten && unwritten.contains(file) && writes[file].underWay.empty() && !MustWait(file))
            (this->*write)();
}

// The outcome goes first into the journal, which is emptied only once the statistics and the closed run have
// both landed, and neither of those is written before the journal has landed. So a start that finds it full knows
// that the game closed or a write failed in between, and finishes the job for the files that it names.
void Save::SaveRunOutcome()
{
    Log::Info(fmt::format("A run has ended: {} won and {} lost so far.", statsData.nbWin, statsData.nbDeath));
    journalOutcome = statsData;
    outcomeMissingFrom = {SaveFilePath::CURRENT_GAME, SaveFilePath::STATS};
    SaveJournal();
    currentGameData.exist = false;
    SaveCurrentGame();
    SaveStats();
}

void Save::FinishClosingRun(const std::set<std::string>& waitedBefore)
{
    if (!DataService->Exists(SaveFilePath::FINISHED_RUN))
        return;
    FinishedRunData journal;
    try {
        journal = DataService->LoadData<FinishedRunData>(SaveFilePath::FINISHED_RUN);
    } catch (const std::exception&) {
        // The service has logged it, and keeps the file aside at its next write: the records stay as they are.
        return;
    }
    const StatsData outcome = journal.Outcome();
    if (!StatsArePossible(outcome)) {
        Log::Error("The statistics of the run that was ending hold values that are out of range.");
        DataService->KeepAside(SaveFilePath::FINISHED_RUN);
        return;
    }
    const std::int64_t ended = FinishedRuns(outcome);
    const std::int64_t counted = FinishedRuns(statsData);
    if (ended == 0)
        return;
    journalOutcome = outcome;
    outcomeMissingFrom.clear();
    // Statistics that have counted more runs since come from elsewhere, such as the cloud.
    if (ended >= counted) {
        // Once the closed run's record has landed, the file may hold a run begun later, which is not this one's
        // to close.
        if (!journal.notWrittenTo || std::ranges::count(*journal.notWrittenTo, SaveFilePath::CURRENT_GAME))
            outcomeMissingFrom.insert(SaveFilePath::CURRENT_GAME);
        // Statistics that have counted the run already were written after the outcome, and may hold more.
        if (ended > counted)
            outcomeMissingFrom.insert(SaveFilePath::STATS);
    }
    if (outcomeMissingFrom.empty()) {
        SaveJournal();
        return;
    }
    Log::Warning("A run was still ending when the game last stopped, or a write failed: that run is closed now.");
    if (outcomeMissingFrom.contains(SaveFilePath::STATS)) {
        statsData = outcome;
        // These statistics are newer than any cloud copy of them, unless they were waiting for the cloud when
        // the run was played: then they grew from defaults, and the cloud still holds the real ones.
        if (!waitedBefore.contains(SaveFilePath::STATS))
            ReleaseWhenWritten(SaveFilePath::STATS);
    }
    if (outcomeMissingFrom.contains(SaveFilePath::CURRENT_GAME)) {
        currentGameData.exist = false;
        SaveCurrentGame();
    }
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
    releasing.clear();
    // A run still being closed would otherwise be counted into the fresh statistics at the next start.
    outcomeMissingFrom.clear();
    SaveJournal();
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
