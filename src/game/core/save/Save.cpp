#include "game/core/save/Save.h"

#include "engine/core/Log.h"
#include "engine/core/Scoped.h"
#include "game/core/save/JsonDataService.h"
#include "game/core/save/SavedStats.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace qv {
namespace {

/// The game's own files, written before any record, since records may wait for the first two.
constexpr std::array OWN_FILES{SaveFilePath::FINISHED_RUN, SaveFilePath::CLOUD_WAIT, SaveFilePath::CLOUD_COPY};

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

bool Holds(const std::optional<std::vector<std::string>>& list, std::string_view entry)
{
    return list && std::ranges::find(*list, entry) != list->end();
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

bool Save::Request(const char* file)
{
    files.Ask(file);
    // The time record is written every second, so it would try again what fails far too often to be read in the
    // log; it tries itself again all the same.
    Step(false, file != std::string_view(SaveFilePath::TIME), file);
    const FileState state = files.State(file);
    return state == FileState::clean || state == FileState::underWay;
}

void Save::TakeLandings(bool waitForAll)
{
    Step(waitForAll, false);
}

void Save::Step(bool waitForAll, bool retryFailed, std::string_view asked)
{
    if (loading)
        return;
    for (const std::string& file : files.TakeLandings(waitForAll))
        Landed(file);
    if (retryFailed)
        for (const std::string& file : files.Failed())
            if (file != asked)
                files.Ask(file);

    // Each pass writes what may go; a landing may let more go, or ask for the journal or the waiting list.
    for (bool wrote = true; wrote;) {
        wrote = false;
        const auto writeIfReady = [this, &wrote](const char* file) {
            if (files.State(file) != FileState::toWrite || MustWait(file))
                return;
            wrote = true;
            if (files.Write(file, TextOf(file)) == FileState::clean)
                Landed(file);
        };
        for (const char* file : OWN_FILES)
            writeIfReady(file);
        ForEachRecord(*this, [&](const char* file, const char*, const auto&, const auto&) { writeIfReady(file); });
    }
}

// A damaged record's defaults wait until the waiting list that names it has landed: a game closed before then
// finds the damage again at its next start, rather than defaults that nothing waits to mend.
//
// The files of a run being closed wait for the journal that holds its outcome while that journal is on its way.
// One that could not be written holds nothing back, or the run's end would wait for it all the session; then the
// run's own file waits for the statistics instead, so that the run is never closed before it is counted.
bool Save::MustWait(std::string_view file) const
{
    const FileState list = files.State(SaveFilePath::CLOUD_WAIT);
    if (waitingForCloud.Names(file) &&
        (list == FileState::toWrite || list == FileState::underWay || list == FileState::failed))
        return true;
    if (!journal.MustReach(file))
        return false;
    const FileState journalState = files.State(SaveFilePath::FINISHED_RUN);
    if (journalState == FileState::toWrite || journalState == FileState::underWay)
        return true;
    return journalState != FileState::clean && file == SaveFilePath::CURRENT_GAME &&
           journal.MustReach(SaveFilePath::STATS);
}

void Save::Landed(std::string_view file)
{
    if (waitingForCloud.Landed(file))
        files.Ask(SaveFilePath::CLOUD_WAIT);
    if (journal.Reached(file))
        files.Ask(SaveFilePath::FINISHED_RUN);
}

std::string Save::TextOf(std::string_view wanted) const
{
    if (wanted == SaveFilePath::FINISHED_RUN)
        return ToJson(journal.Data());
    if (wanted == SaveFilePath::CLOUD_WAIT)
        return ToJson(waitingForCloud.Data());
    if (wanted == SaveFilePath::CLOUD_COPY)
        return ToJson(cloudCopy);
    std::string text;
    ForEachRecord(*this, [&](const char* file, const char*, const auto& record, const auto&) {
        if (file == wanted)
            text = ToJson(record);
    });
    return text;
}

// The outcome goes first into the journal, which is emptied only once the statistics and the closed run have
// both landed. So a start that finds it full knows that the game closed or a write failed in between, and
// finishes the job for the files that it names, and for the run's own file only while it holds that run.
void Save::SaveRunOutcome()
{
    Log::Info(fmt::format("A run has ended: {} won and {} lost so far.", statsData.nbWin, statsData.nbDeath));
    std::set<std::string> reach;
    for (const char* file : {SaveFilePath::CURRENT_GAME, SaveFilePath::STATS})
        if (files.State(file) != FileState::refused)
            reach.insert(file);
    journal.Begin(statsData, reach, files.PossibleTexts(SaveFilePath::CURRENT_GAME));
    currentGameData.exist = false;
    files.Ask(SaveFilePath::FINISHED_RUN);
    files.Ask(SaveFilePath::CURRENT_GAME);
    files.Ask(SaveFilePath::STATS);
    Step(false, true, SaveFilePath::FINISHED_RUN);
}

void Save::FinishClosingRun(const std::set<std::string>& waitedBefore)
{
    if (!DataService->Exists(SaveFilePath::FINISHED_RUN))
        return;
    FinishedRunData stored;
    try {
        stored = DataService->LoadData<FinishedRunData>(SaveFilePath::FINISHED_RUN);
    } catch (const Unreadable&) {
        files.Refuse(SaveFilePath::FINISHED_RUN);
        return;
    } catch (const std::exception&) {
        // The service has logged it, and keeps the file aside at its next write: the records stay as they are.
        return;
    }
    const StatsData outcome = stored.Outcome();
    if (!StatsArePossible(outcome)) {
        Log::Error("The statistics of the run that was ending hold values that are out of range.");
        DataService->KeepAside(SaveFilePath::FINISHED_RUN);
        return;
    }
    const std::int64_t ended = FinishedRuns(outcome);
    const std::int64_t counted = FinishedRuns(statsData);
    if (ended == 0)
        return;
    std::set<std::string> reach;
    // Statistics that have counted more runs since come from elsewhere, such as the cloud.
    if (ended >= counted) {
        // Once the closed run's record has landed, or a run begun later has taken its file, the file is not this
        // journal's to close.
        const bool named = !stored.notWrittenTo || Holds(stored.notWrittenTo, SaveFilePath::CURRENT_GAME);
        const bool sameRun = !stored.endedRun || Holds(stored.endedRun, FileWrites::Digest(ToJson(currentGameData)));
        if (named && sameRun)
            reach.insert(SaveFilePath::CURRENT_GAME);
        // Statistics that have counted the run already were written after the outcome, and may hold more. Those
        // that cannot be read now stay named, for a start that can.
        if (ended > counted)
            reach.insert(SaveFilePath::STATS);
    }
    journal.Begin(outcome, reach, stored.endedRun);
    if (reach.empty()) {
        files.Ask(SaveFilePath::FINISHED_RUN);
        return;
    }
    Log::Warning("A run was still ending when the game last stopped, or a write failed: that run is closed now.");
    if (reach.contains(SaveFilePath::STATS)) {
        statsData = outcome;
        // These statistics are newer than any cloud copy of them, unless they were waiting for the cloud when
        // the run was played: then they grew from defaults, and the cloud still holds the real ones.
        if (!waitedBefore.contains(SaveFilePath::STATS))
            waitingForCloud.ReleaseWhenWritten(SaveFilePath::STATS);
        files.Ask(SaveFilePath::STATS);
    }
    if (reach.contains(SaveFilePath::CURRENT_GAME)) {
        currentGameData.exist = false;
        files.Ask(SaveFilePath::CURRENT_GAME);
    }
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
