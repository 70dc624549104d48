#pragma once

#include "game/core/save/Records.h"

#include <cstdint>
#include <deque>
#include <map>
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
    /// Takes the file off `damagedRecords` once it holds what its record has now.
    void ReleaseWhenWritten(const char* file);
    /// Takes in how the writes under way have ended. Called every frame.
    void TakeLandings(bool waitForAll = false);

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
    /// Where the writes of one file stand: each is numbered, and only how the latest ends tells what is on disk.
    struct Writes {
        std::uint64_t latest = 0;
        std::deque<std::uint64_t> underWay;
    };

    /// Returns the records that were already waiting at an earlier start.
    std::set<std::string> LoadCloudWait();
    void FinishClosingRun(const std::set<std::string>& waitedBefore);
    /// The journal of the run being closed, or an empty one once its outcome is everywhere.
    bool SaveJournal();
    /// Writes the record unless it must wait for another write, and counts the write; false when it failed or
    /// waits.
    template <class Record> bool Write(const char* file, const Record& record);
    /// No write of the file is under way, and the last one did not fail.
    bool Settled(const char* file) const;
    bool MustWait(const char* file) const;
    void Ended(const std::string& file, bool landed);
    /// Writes a record that fell back to its defaults, after the waiting list while all are being loaded.
    void WriteDefaults(bool (Save::*write)());
    void WriteAgainWhatFailed(std::string_view justWritten = {});

    std::map<std::string, Writes, std::less<>> writes;
    /// The files whose latest write failed, or waits for another.
    std::set<std::string, std::less<>> unwritten;
    std::set<std::string, std::less<>> releasing;
    bool writingAgain = false;
    bool loadingAll = false;
    std::vector<bool (Save::*)()> defaultsToWrite;

    /// The statistics that the run being closed leaves, and the files that do not hold them yet. The journal
    /// keeps both until no file is left, and until then the next start finishes closing the run from it.
    StatsData journalOutcome;
    std::set<std::string> outcomeMissingFrom;
};

} // namespace qv
