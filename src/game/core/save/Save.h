#pragma once

#include "game/core/save/CloudWaitList.h"
#include "game/core/save/FileWrites.h"
#include "game/core/save/Records.h"
#include "game/core/save/RunJournal.h"
#include "game/core/save/SaveFilePath.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace qv {

class IDataService;
class Storage;

/// Owns the seven records. Whoever changes one in a way that must last calls its save operation right
/// after. A record that cannot be loaded starts from its defaults.
///
/// A write counts only once it has landed on the disk, which in the game is a little after its save operation
/// returns. A record whose last write failed is written again by the next save of any other record and when
/// the game closes, so that a disk that was full for a moment loses nothing.
class Save {
public:
    explicit Save(Storage& dataFolder);
    /// Writes again what has not landed, and waits for the disk.
    ~Save();

    std::unique_ptr<IDataService> DataService;
    StatsData statsData;
    SettingsData settingsData;
    CurrentGameData currentGameData;
    MiscData miscData;
    SkillsData skillsData;
    TimeData timeData;
    AchievementsData achievementsData;

    /// The records that are not pushed over the cloud copy, since it may hold better values than this machine.
    CloudWaitList waitingForCloud;

    /// The records, each with its file, its key in the cloud copy (none for those that stay on this machine)
    /// and its defaults. Loading, saving all, writing again and the cloud all go by it.
    template <class Self, class Visitor> static void ForEachRecord(Self& save, const Visitor& visit);

    void LoadAllData();
    void LoadStatsData();
    void LoadSettingsData();
    void LoadCurrentGameData();
    void LoadMiscData();
    void LoadSkillsData();
    void LoadTimeData();
    void LoadAchievementsData();

    void SaveAllData();
    bool SaveStats();
    bool SaveSettings();
    bool SaveCurrentGame();
    bool SaveMisc();
    bool SaveSkills();
    bool SaveTime();
    bool SaveAchievementsData();
    /// Writes the waiting list as it stands now.
    bool SaveCloudWait();
    /// Takes in how the writes under way have ended, and starts what may go now. Called every frame.
    void TakeLandings(bool waitForAll = false);

    /// Ends the run and saves the statistics that it leaves. Neither closing the game at any moment in between
    /// nor a write that fails loses that outcome or leaves the run to be continued and counted again.
    void SaveRunOutcome();

    /// Starts every record but the settings afresh. What this machine knows of the cloud copy stays.
    void Reset();
    /// Gives up a saved run that cannot be played, keeping its file under another name.
    void DiscardCurrentGame();

    /// The date of the newest cloud copy that this machine has pushed or loaded, 0 before any.
    std::int64_t KnownCloudCopyDate() const { return cloudCopy.pushDateUnixMilli; }
    /// Whether this machine has pushed to the cloud folder or loaded from it, or cannot tell.
    bool HasUsedCloud() const { return cloudCopy.pushDateUnixMilli > 0 || !cloudCopyKnown; }
    /// A copy of that date has been pushed or loaded.
    void KnowCloudCopy(std::int64_t pushDateUnixMilli);

    int GetSkillLevel(std::string_view skillLevelKey) const;
    void SetSkillLevel(std::string_view skillLevelKey, int skillLevelValue);
    bool GetAchievementByKey(std::string_view achievementKey) const;
    void SetAchievementByKey(std::string_view achievementKey, bool value);

private:
    void LoadOne(std::string_view file);
    template <class Record>
    void LoadRecord(const char* file, const char* cloudKey, Record& record, const Record& defaults);
    /// Returns the records that were already waiting at an earlier start.
    std::set<std::string> LoadCloudWait();
    void LoadCloudCopy();
    void FinishClosingRun(const std::set<std::string>& waitedBefore);

    /// Asks for the file to be written, and returns whether its write has landed or is on its way.
    bool Request(const char* file);
    /// Takes in what has landed, and writes each file that is asked for and need not wait, until nothing more
    /// may go. A file that failed is tried again once when `retryFailed` says so.
    void Step(bool waitForAll, bool retryFailed, std::string_view asked = {});
    /// The one rule of which write waits for which.
    bool MustWait(std::string_view file) const;
    /// What the waiting list and the journal make of a file's landing.
    void Landed(std::string_view file);
    std::string TextOf(std::string_view file) const;

    FileWrites files;
    RunJournal journal;
    CloudCopyData cloudCopy;
    bool cloudCopyKnown = true;
    /// Set while the records are loaded: nothing is written until all are in.
    bool loading = false;
};

template <class Self, class Visitor> void Save::ForEachRecord(Self& save, const Visitor& visit)
{
    visit(SaveFilePath::STATS, "stats", save.statsData, StatsData{.heroLevel = 1, .powersFoundCatalogIndex = {0}});
    visit(SaveFilePath::SETTINGS, nullptr, save.settingsData, SettingsData{.language = -1});
    visit(SaveFilePath::CURRENT_GAME, "currentGame", save.currentGameData, CurrentGameData::Defaults());
    visit(SaveFilePath::MISC, "misc", save.miscData, MiscData());
    visit(SaveFilePath::SKILLS, "skills", save.skillsData, SkillsData());
    visit(SaveFilePath::TIME, "time", save.timeData, TimeData());
    visit(SaveFilePath::ACHIEVEMENTS, "achievements", save.achievementsData, AchievementsData());
}

} // namespace qv
