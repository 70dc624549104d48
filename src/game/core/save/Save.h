#pragma once

#include "game/core/save/Records.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace qv {

class IDataService;
class Storage;

/// Owns the seven records. Whoever changes one in a way that must last calls its save operation right
/// after; nothing is written on quitting. A record that cannot be loaded starts from its defaults.
class Save {
public:
    explicit Save(Storage& dataFolder);
    ~Save();

    std::unique_ptr<IDataService> DataService;
    StatsData statsData;
    SettingsData settingsData;
    CurrentGameData currentGameData;
    MiscData miscData;
    SkillsData skillsData;
    TimeData timeData;
    AchievementsData achievementsData;

    /// The files of the records that had to start from their defaults because the file was damaged or
    /// unreadable, on this start or an earlier one. The cloud copy may still hold their real values, so they
    /// are not pushed over it until it has been read.
    std::set<std::string> damagedRecords;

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
    /// Keeps `damagedRecords` for the next start.
    bool SaveCloudWait();

    /// Ends the run and saves the statistics that it leaves. Neither closing the game at any moment in between
    /// nor a write that fails loses that outcome or leaves the run to be continued and counted again.
    void SaveRunOutcome();

    /// Starts every record but the settings afresh.
    void Reset();
    /// Gives up a saved run that cannot be played, keeping its file under another name.
    void DiscardCurrentGame();

    int GetSkillLevel(std::string_view skillLevelKey) const;
    void SetSkillLevel(std::string_view skillLevelKey, int skillLevelValue);
    bool GetAchievementByKey(std::string_view achievementKey) const;
    void SetAchievementByKey(std::string_view achievementKey, bool value);

private:
    /// Returns the records that were already waiting at an earlier start.
    std::set<std::string> LoadCloudWait();
    void FinishClosingRun(const std::set<std::string>& waitedBefore);
    /// Marks a record as written since the run's outcome went into the journal.
    void Written(const char* file);
    void EmptyJournalOnceWritten();

    /// The files that the outcome of the run last closed has not reached yet. The journal is emptied once none is
    /// left, and until then the next start finishes closing the run from it.
    std::set<std::string> outcomeMissingFrom;
    bool journalFull = false;
};

} // namespace qv
