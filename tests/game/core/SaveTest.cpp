/*
 * Checks that saved records survive damage, failing disks and a game closed at a bad moment. Tests
 * of the fixture boot the whole game over the files in `options.dataDir`; the others construct a
 * `Save` directly over a storage in a temporary folder, often a subclass of `DiskStorage` that
 * stops, delays or fails some calls. The files are what passes from one start to the next: a test
 * prepares them, lets one game run and go away, then starts another on the same folder and checks
 * what it finds. Inner scopes therefore matter, since they end the faulty game before the next
 * start. Storages name files with a leading slash, the fixture without one.
 */
#include "engine/core/Scoped.h"
#include "engine/ui/Button.h"
#include "game/core/Locale.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/RoomTypes.h"
#include "harness/TempFolder.h"
#include "platform/DiskStorage.h"
#include "support/DiskFaults.h"
#include "support/WatchedPipe.h"
#include "support/WriteModeTest.h"

#include <limits>

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

class SaveTest : public WriteModeTest {
protected:
    /// The files as a game that was closed while it ended a run leaves them: the run is still saved, and only
    /// the journal holds its outcome.
    void CloseWhileARunEnds(const StatsData& before = {.heroLevel = 1, .heroXP = 100, .powersFoundCatalogIndex = {0}},
                            int runsEnded = 1)
    {
        EditSave([&before](Save& save) {
            save.statsData = before;
            save.currentGameData = RunInRoom(RoomTypes::FIRECAMP);
        });
        // The journal holds totals, not increments: with the default `before`, `nbDeath` goes from
        // 0 to 1 and `heroXP` from 100 to 140. It is written directly and last, so no save code
        // runs between it and the next `Boot`. Its text is a plain `StatsData`, without the
        // further content that a `FinishedRunData` can have.
        StatsData outcome = before;
        outcome.nbDeath += runsEnded;
        outcome.heroXP += 40;
        WriteFile("finished-run.json", ToJson(outcome));
    }

    bool OffersTheRun() const { return Game().continueButton->IsInteractable(); }

    /// Each write of that file fails, as on a full disk, while it can still be read.
    void BlockWritesOf(const std::string& file) const { RefuseWritesOf(options.dataDir / file); }
    void UnblockWritesOf(const std::string& file) const { AcceptWritesOf(options.dataDir / file); }
};

QV_IN_BOTH_WRITE_MODES(SaveTest);

TEST_P(SaveTest, AFirstStartWritesTheDefaults)
{
    Boot();
    // The whole text is compared, so the order of the keys and the form of the values are fixed
    // too: a real that is whole keeps its `.0` and a missing string is `null`. A new player starts
    // at level 1 with catalog index 0 found; the language -1 means that none was chosen yet.
    EXPECT_EQ(ReadFile("stats.json"),
              R"({"maxRoomReached":0,"nbDeath":0,"nbWin":0,"bestTimeForWin":0.0,"nbEnemiesKilled":0,"nbBossKilled":0,)"
              R"("heroLevel":1,"heroXP":0,"skillPoints":0,"unlockedPowers":[],"powersFoundCatalogIndex":[0],)"
              R"("passiveItemsFoundCatalogIndex":[],"enemiesFoundCatalogIndex":[]})");
    EXPECT_EQ(ReadFile("settings.json"),
              R"({"musicsOFF":false,"soundEffectsOFF":false,"showStopwatch":false,"language":-1})");
    EXPECT_EQ(
        ReadFile("misc.json"),
        R"({"hasClickedOnRateUs":false,"rateUsLastTimeShown":0.0,"lastStartingPower":null,"lastSkinIDUsed":null})");
    EXPECT_EQ(ReadFile("time.json"), R"({"timePlayed":0,"pushDateUnixMilli":0})");
    EXPECT_THAT(ReadFile("current-game.json"),
                HasSubstr(R"("powerSlotLevels":[1,1,1,1,1],"dungeonIndex":0,"dungeonRooms":null,"roomCounter":0,)"
                          R"("roomType":0,"combatLayout":null,"fightDone":false,)"));
    EXPECT_THAT(ReadFile("skills.json"), StartsWith(R"({"randomPowerStart":0,"powerInStartingRoom":0,)"));
    EXPECT_THAT(ReadFile("achievements.json"), StartsWith(R"({"beatCyclopEasy":false,)"));
    EXPECT_TRUE(Logged("stats.json. File does not exist!"));
}

TEST_P(SaveTest, TheWaitingListIsOptionalButADamagedOneIsKeptAside)
{
    Boot();
    Close();
    // The first start logs the files it does not find, so only the messages of the second start
    // may count here.
    log.clear();
    Boot();
    EXPECT_FALSE(Logged("cloud-wait.json"));

    Close();
    // A lone bracket is not valid JSON. Unlike a missing list, this one has to be reported and
    // renamed with its text intact.
    WriteFile("cloud-wait.json", "[");
    Boot();
    EXPECT_TRUE(Logged("cloud-wait.json"));
    EXPECT_EQ(ReadFile("cloud-wait.json.damaged-1"), "[");
}

TEST(RecordJson, RealsKeepTheirValueAndLookLikeReals)
{
    const std::vector<std::pair<float, std::string>> cases{
        {100, "100.0"}, {0.3f, "0.3"}, {-12.5f, "-12.5"}, {1e20f, "1E+20"}, {1e-7f, "1E-07"}};
    for (const auto& [value, text] : cases) {
        // The string holds a quote, a backslash, a line break and a letter outside ASCII. The
        // first three must come out escaped, the letter as it is, and reading the text back must
        // give an equal record.
        const MiscData record{.rateUsLastTimeShown = value, .lastStartingPower = "a\"\\\né"};
        EXPECT_THAT(ToJson(record), HasSubstr(":" + text + R"(,"lastStartingPower":"a\"\\\né")"));
        EXPECT_EQ(FromJson<MiscData>(ToJson(record)), record);
    }
}

TEST(RecordJson, MissingKeysAreZeroAndUnknownOnesAreIgnored)
{
    // A `null` list reads as an empty one, and the value of an unknown key is skipped even when it
    // is nested.
    EXPECT_EQ(FromJson<StatsData>(R"({"nbWin":2,"unlockedPowers":null,"more":[{}]})"), StatsData{.nbWin = 2});
}

TEST_P(SaveTest, EachDamagedFileIsKeptAndTheOtherRecordsStay)
{
    // The cases go from text that is no JSON, through JSON that is no object, to single values of
    // the wrong type or range. An empty file counts as damaged, not as missing. 4000000000 is
    // above the largest `int`, 2147483647, and 1e99 is above the largest `float`, about 3.4e38;
    // neither may be cut down to fit.
    const std::vector<std::string> damages{"",
                                           R"({"nbWin":)",
                                           "[1]",
                                           "null",
                                           R"({"nbWin":"3"})",
                                           R"({"nbWin":1.5})",
                                           R"({"nbWin":4000000000})",
                                           R"({"unlockedPowers":[1]})",
                                           R"({"bestTimeForWin":1e99})"};
    EditSave([](Save& save) { save.skillsData.health1 = 1; });
    for (const std::string& damage : damages) {
        WriteFile("stats.json", damage);
        Boot();
        // Level 1 is that of a fresh record, which took the place of the damaged one, while the
        // skill set before the loop comes from a file that was not damaged.
        EXPECT_EQ(Saved().statsData.heroLevel, 1) << damage;
        EXPECT_EQ(Saved().skillsData.health1, 1);
        Close();
    }
    // Each start takes the next free number, so the nine damages end up in `damaged-1` to
    // `damaged-9` and no earlier copy is overwritten.
    for (size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(ReadFile("stats.json.damaged-" + std::to_string(i + 1)), damages[i]);
    EXPECT_TRUE(Logged("Failed to load data due to: "));
}

TEST_P(SaveTest, AFileThatCannotBeReadIsNeverReplaced)
{
    EditSave([](Save& save) { save.statsData.heroLevel = 7; });
    const auto path = options.dataDir / "stats.json";
    const std::string before = ReadFile("stats.json");
    RefuseReadsOf(path);
    Boot();
    // The text on disk may be perfectly good, so a file that cannot be read is not treated as
    // damaged: the record refuses to be written for as long as this game lasts. Writing the
    // defaults would destroy level 7.
    EXPECT_FALSE(Saved().SaveStats());
    EXPECT_TRUE(Logged("Failed to load data due to: "));
    EXPECT_TRUE(game->CanTap("newGameButton"));
    // Reads must work again before the comparison, as the test reads the same file.
    AcceptReadsOf(path);
    EXPECT_EQ(ReadFile("stats.json"), before);
}

TEST_P(SaveTest, APipeInPlaceOfASaveIsKeptAsideWithoutWaitingForIt)
{
    EditSave([](Save& save) { save.skillsData.health1 = 1; });
    const auto path = options.dataDir / "stats.json";
    // A pipe cannot be created under a name that is taken, so the regular file has to go first.
    fs::remove(path);
    WatchedPipe pipe(path);
    Boot();
    // Opening a pipe to read it normally blocks until something opens it to write, which would
    // hang the start. The load has to notice the kind of file without waiting, and the pipe itself
    // is what gets renamed.
    EXPECT_FALSE(pipe.WasWaitedFor());
    EXPECT_EQ(Saved().skillsData.health1, 1);
    EXPECT_TRUE(game->CanTap("newGameButton"));
    Close();
    EXPECT_TRUE(fs::is_fifo(options.dataDir / "stats.json.damaged-1"));
    EXPECT_EQ(FromJson<StatsData>(ReadFile("stats.json")).heroLevel, 1);
}

TEST_P(SaveTest, ARunThatDoesNotFitIsKeptAsideAndNotOffered)
{
    EditSave([](Save& save) {
        save.currentGameData = RunInRoom(RoomTypes::FIRECAMP);
        // The text stays well-formed JSON with values of the right types; only the content of the
        // run is refused. The file must still be kept byte for byte, and the statistics saved with
        // it stay.
        save.currentGameData.dungeonIndex = 13;
        save.statsData.nbWin = 3;
    });
    const std::string before = ReadFile("current-game.json");
    Boot();
    EXPECT_FALSE(Saved().currentGameData.exist);
    EXPECT_EQ(ReadFile("current-game.json.damaged-1"), before);
    EXPECT_EQ(Saved().statsData.nbWin, 3);
}

/// A data folder in which nothing more is written once the game has been killed after so many writes.
class KilledStorage : public DiskStorage {
public:
    KilledStorage(const std::filesystem::path& folder, int writes) : DiskStorage(folder, Flushing::never), left(writes)
    {
    }

    Commit Write(std::string_view name, std::string_view text, Flush flush) override
    {
        // Writes and renames share one budget, and the old value is tested: with 2, two calls go
        // through and the third throws. The count goes on below zero, so every later one throws as
        // well. Reads are not affected.
        if (left-- <= 0)
            throw std::runtime_error("the game is gone");
        return DiskStorage::Write(name, text, flush);
    }

    std::string MoveAside(std::string_view name) override
    {
        if (left-- <= 0)
            throw std::runtime_error("the game is gone");
        return DiskStorage::MoveAside(name);
    }

private:
    int left;
};

TEST(SaveStart, ADamagedRecordWaitsForTheCloudWhereverTheGameIsClosed)
{
    // Each pass stops the start one step later. With 0 nothing changes on disk and the next start
    // finds the damage itself. Later on, the waiting list has to be written before the damaged
    // file leaves its place: a kill between the two in the other order would leave the next start
    // with a file that is merely missing.
    for (int writes = 0; writes <= 4; ++writes) {
        SCOPED_TRACE(writes);
        const TempFolder folder;
        DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
        Save(disk).SaveAllData();
        disk.Write("/stats.json", "{\"damaged", Storage::Flush::no);
        {
            KilledStorage killed(folder.Path(), writes);
            // Nothing is caught here, so a constructor that let the storage's exception out would
            // fail the test.
            Save starting(killed);
        }
        EXPECT_TRUE(Save(disk).waitingForCloud.Names("/stats.json"));
    }
}

/// A data folder with a run in progress and no run ended yet.
void SaveARunInProgress(const fs::path& folder)
{
    DiskStorage disk(folder, DiskStorage::Flushing::never);
    // `Save` goes on using the storage after its construction, so it is declared second and
    // destroyed first.
    Save playing(disk);
    playing.currentGameData.exist = true;
    playing.SaveCurrentGame();
}

/// What the next start finds of a run that ended: counted once, or still there to be continued and counted then.
bool CountedOnceOrStillOffered(const fs::path& folder)
{
    DiskStorage disk(folder, DiskStorage::Flushing::never);
    const Save next(disk);
    // The two sides must differ. A run offered with a count of 0 passes, and so does a closed run
    // with a count of 1; a run offered and already counted would count twice, and one neither
    // offered nor counted is lost. This holds only for a folder that began with no deaths and in
    // which one run ended.
    return next.currentGameData.exist != (next.statsData.nbDeath == 1);
}

/// The runs that the next start finds lost, and whether it offers a run to continue.
struct NextStart {
    int lost;
    bool offered;
    bool operator==(const NextStart&) const = default;
    friend void PrintTo(const NextStart& start, std::ostream* out)
    {
        *out << start.lost << " lost, " << (start.offered ? "a run offered" : "no run offered");
    }
};

// Constructing the `Save` is a full start, in which a journal left behind is applied. The call can
// therefore change the folder, not just read it.
NextStart RunsAtTheNextStart(const fs::path& folder)
{
    DiskStorage disk(folder, DiskStorage::Flushing::never);
    const Save next(disk);
    return {next.statsData.nbDeath, next.currentGameData.exist};
}

/// A data folder whose commits of the named files fail after `Write` has returned, as a failed flush or rename
/// does, or land only once the landings are taken; the other files are written at once.
class FailingCommits : public DiskStorage {
public:
    explicit FailingCommits(const std::filesystem::path& folder) : DiskStorage(folder, Flushing::never) {}

    // Decides the fate of a write when it is made, not when its landing is taken: changing the
    // sets afterwards does not touch what is already under way. A file in `toldFailed` comes
    // before the other rules, as its text must really reach the disk. A write that neither fails
    // nor is slow goes straight through; the rest are queued and answered with `later`.
    Commit Write(std::string_view name, std::string_view text, Flush flush) override
    {
        const std::string file(name);
        const int number = ++made[file];
        // Looking up a file without an entry in `failingWrite` gives 0, which no write matches
        // since they count from 1. `failingFrom` needs its `contains` check, because every number
        // is at least 0 and an unnamed file would fail at once.
        const bool fails = failing.contains(file) || failingWrite[file] == number ||
                           (failingFrom.contains(file) && number >= failingFrom[file]);
        if (toldFailed.contains(file)) {
            DiskStorage::Write(name, text, flush);
            underWay.push_back({file, std::string(text), false});
            return Commit::later;
        }
        if (!fails && !slow.contains(file))
            return DiskStorage::Write(name, text, flush);
        underWay.push_back({file, std::string(text), !fails});
        return Commit::later;
    }

    // Settles everything under way in the order it was written, so of two slow writes of one file
    // the later text remains. The argument is ignored. The queue is emptied before the loop, and
    // the base class does the writing, so a landing is neither counted nor queued again.
    std::vector<Landing> TakeLandings(bool) override
    {
        std::vector<Landing> landings;
        for (const auto& [file, text, lands] : std::exchange(underWay, {})) {
            if (lands)
                DiskStorage::Write(file, text, Flush::no);
            landings.push_back({file, lands});
        }
        return landings;
    }

    std::set<std::string> failing;
    std::set<std::string> slow;
    /// The number of the write of that file that fails, counting from 1.
    std::map<std::string, int> failingWrite;
    /// The number of the first of the writes of that file that fail.
    std::map<std::string, int> failingFrom;
    /// Their text takes the file's place, but the commit fails all the same, as when the folder cannot be flushed
    /// after the rename.
    std::set<std::string> toldFailed;

private:
    struct Pending {
        std::string file;
        std::string text;
        bool lands;
    };
    std::map<std::string, int> made;
    std::vector<Pending> underWay;
};

TEST(SaveWrites, AWriteThatDependsOnAnotherWaitsUntilThatOneHasLanded)
{
    const std::function<void(const fs::path&, FailingCommits&, const std::string&)> faults[] = {
        [](const fs::path& folder, FailingCommits&, const std::string& file) {
            // The leading slash has to go: joining a folder with an absolute path gives the
            // absolute path alone, outside the temporary folder.
            RefuseWritesOf(folder / file.substr(1));
        },
        [](const fs::path&, FailingCommits& disk, const std::string& file) { disk.failing.insert(file); },
    };
    for (const auto& fail : faults) {
        {
            SCOPED_TRACE("a damaged record and the waiting list that names it");
            const TempFolder folder;
            DiskStorage(folder.Path(), DiskStorage::Flushing::never).Write("/stats.json", "{", Storage::Flush::no);
            {
                FailingCommits disk(folder.Path());
                fail(folder.Path(), disk, "/cloud-wait.json");
                Save starting(disk);
                // Under the second fault the write of the list fails only now. With the list not
                // on disk, the following `SaveStats` must leave the damaged file in place: fresh
                // statistics there would look sound to the next start, and nothing would say that
                // the cloud is to be waited for.
                starting.TakeLandings();
                starting.SaveStats();
            }
            AcceptWritesOf(folder.Path() / "cloud-wait.json");
            DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
            EXPECT_TRUE(Save(disk).waitingForCloud.Names("/stats.json"));
        }
        {
            SCOPED_TRACE("a closed run and the journal that holds its outcome");
            const TempFolder folder;
            SaveARunInProgress(folder.Path());
            {
                FailingCommits disk(folder.Path());
                // With neither the journal nor the statistics on disk, the outcome is held
                // nowhere, so the run's file must not be closed and the next start has to offer
                // the run.
                fail(folder.Path(), disk, "/finished-run.json");
                fail(folder.Path(), disk, "/stats.json");
                Save ending(disk);
                ++ending.statsData.nbDeath;
                ending.SaveRunOutcome();
                ending.TakeLandings();
            }
            AcceptWritesOf(folder.Path() / "finished-run.json");
            AcceptWritesOf(folder.Path() / "stats.json");
            EXPECT_TRUE(CountedOnceOrStillOffered(folder.Path()));
        }
    }
}

TEST(SaveWrites, AnEarlierWriteThatLandsSaysNothingOfALaterOne)
{
    const TempFolder folder;
    {
        FailingCommits disk(folder.Path());
        Save playing(disk);
        // The closing write of the run fails, and the write before it is told to have landed after that.
        disk.slow.insert("/current-game.json");
        // The start's own write of the file is number 1, `SaveCurrentGame` makes number 2 and the
        // closing of the run number 3. The landings then report 2 as landed and 3 as failed.
        // Taking the landing of 2 for that of 3 would empty the journal while the file still holds
        // an open run, which would be offered although it was counted.
        disk.failingWrite["/current-game.json"] = 3;
        playing.currentGameData.exist = true;
        playing.SaveCurrentGame();
        ++playing.statsData.nbDeath;
        playing.SaveRunOutcome();
        playing.TakeLandings();
        // Further writes of the run's file fail, so closing it falls to the journal at the next
        // start.
        disk.failing.insert("/current-game.json");
    }
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(RunsAtTheNextStart(folder.Path()), (NextStart{.lost = 1, .offered = false}));
}

TEST(SaveWrites, AWriteThatWaitsOutdatesTheWritesBeforeIt)
{
    const TempFolder folder;
    SaveARunInProgress(folder.Path());
    {
        FailingCommits disk(folder.Path());
        Save ending(disk);
        // The statistics are still on their way when the run ends, and so is its journal, for which the run's
        // files then wait. From then on the statistics cannot be written.
        disk.slow = {"/stats.json", "/finished-run.json"};
        // This first write of the statistics does not hold the death yet. Its landing must not
        // pass for that of the later text, or the run would be closed with its end counted
        // nowhere.
        ++ending.statsData.nbEnemiesKilled;
        ending.SaveStats();
        ++ending.statsData.nbDeath;
        ending.SaveRunOutcome();
        disk.slow.clear();
        disk.failing.insert("/stats.json");
        // The first call lands the old statistics and the journal, which lets the waiting writes
        // start; the new statistics then fail, and the second call reports it.
        ending.TakeLandings();
        ending.TakeLandings();
    }
    EXPECT_TRUE(CountedOnceOrStillOffered(folder.Path()));
}

TEST(SaveWrites, AFailedWriteIsMadeAgainByTheNextSaveOfAnotherRecord)
{
    const TempFolder folder;
    DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
    Save playing(disk);
    int refusals = 0;
    Log::SetSink([&refusals](Log::Level, std::string_view line) {
        refusals += line.find("SaveData(/achievements.json)") != std::string_view::npos;
    });
    // The sink refers to a local variable. This is declared after it and so runs first, before the
    // variable and `playing` are destroyed.
    const ScopeExit restore([] { Log::SetSink({}); });
    RefuseWritesOf(folder.Path() / "achievements.json");
    playing.SetAchievementByKey("beatCyclopEasy", true);
    EXPECT_EQ(refusals, 1);
    AcceptWritesOf(folder.Path() / "achievements.json");
    // Changing a skill saves another record, and that save has to take the refused achievements
    // along. Nothing else asks for them to be written again.
    playing.SetSkillLevel("damage1", 1);
    EXPECT_THAT(disk.Read("/achievements.json"), HasSubstr(R"("beatCyclopEasy":true)"));
}

// A journal that cannot be written at all holds nothing back: each run that ends is counted and closed in the
// same game, the statistics first.
TEST(SaveWrites, RunsThatEndWhileTheJournalCannotBeWrittenAreCountedAndClosed)
{
    const TempFolder folder;
    {
        FailingCommits disk(folder.Path());
        disk.failing.insert("/finished-run.json");
        Save playing(disk);
        for (int run = 0; run < 3; ++run) {
            playing.currentGameData.exist = true;
            playing.SaveCurrentGame();
            ++playing.statsData.nbDeath;
            playing.SaveRunOutcome();
            // Reports the journal's failure, after which the statistics and the closed run no
            // longer have to wait for it. The count goes 1, 2, 3 over the passes, and each run is
            // closed before the next begins.
            playing.TakeLandings();
        }
    }
    EXPECT_EQ(RunsAtTheNextStart(folder.Path()), (NextStart{.lost = 3, .offered = false}));
}

// The journal names every text that the run's file may hold, that of a commit that failed after its rename too.
TEST(SaveWrites, ARunWhoseLastSnapshotMayHaveLandedIsClosedFromTheJournal)
{
    const TempFolder folder;
    const fs::path live = folder.Path() / "live";
    const fs::path killed = folder.Path() / "killed";
    SaveARunInProgress(live);
    {
        FailingCommits disk(live);
        Save playing(disk);
        disk.toldFailed.insert("/current-game.json");
        // The snapshot with 7 gold reaches the file, but the game is told that it failed. If the
        // journal named only the snapshots known to have landed, the next start would take this
        // one for another run and offer it again.
        playing.currentGameData.gold = 7;
        playing.SaveCurrentGame();
        playing.TakeLandings();
        disk.toldFailed.clear();
        // The game is killed once the journal has landed, before the run's files are written.
        disk.slow = {"/current-game.json", "/stats.json"};
        ++playing.statsData.nbDeath;
        playing.SaveRunOutcome();
        // Copying the folder now stands for the kill: the journal is in it, while the slow writes
        // are not. What the live game does as its scope ends can no longer reach the copy.
        fs::copy(live, killed, fs::copy_options::recursive);
    }
    // Confirms the premise; without this snapshot in the copy, the check below would prove nothing
    // about it.
    ASSERT_EQ(FromJson<CurrentGameData>(DiskStorage(killed).Read("/current-game.json")).gold, 7);
    EXPECT_EQ(RunsAtTheNextStart(killed), (NextStart{.lost = 1, .offered = false}));
}

// The journal landed full and could never be emptied afterwards: a run begun since is not the one it closes.
TEST(SaveWrites, AJournalThatCannotBeEmptiedLeavesARunBegunAfterIt)
{
    const TempFolder folder;
    SaveARunInProgress(folder.Path());
    {
        FailingCommits disk(folder.Path());
        // Write 1 is the full journal and lands; write 2, which would empty it, and the later ones
        // fail. The next start thus finds a full journal beside a run it does not name: the count
        // must stay 1 and the new run must stay open.
        disk.failingFrom["/finished-run.json"] = 2;
        Save playing(disk);
        ++playing.statsData.nbDeath;
        playing.SaveRunOutcome();
        playing.TakeLandings();
        playing.currentGameData = RunInRoom(RoomTypes::FIRECAMP);
        playing.SaveCurrentGame();
    }
    EXPECT_EQ(RunsAtTheNextStart(folder.Path()), (NextStart{.lost = 1, .offered = true}));
}

/// A data folder whose reads of the named files fail, as on a failing disk, so many times each.
class FailingReads : public DiskStorage {
public:
    explicit FailingReads(const std::filesystem::path& folder) : DiskStorage(folder, Flushing::never) {}

    std::string Read(std::string_view name) const override
    {
        // A file without an entry starts at 0 and is read normally. With 1, the first read throws
        // and the second succeeds.
        if (int& left = failures[std::string(name)]; left > 0) {
            --left;
            throw std::system_error(EIO, std::generic_category(), "cannot read " + PathOf(name));
        }
        return DiskStorage::Read(name);
    }

    // Mutable because `Read` is const but has to count down.
    mutable std::map<std::string, int> failures;
};

TEST(SaveStart, AReadThatFailsIsNoDamageAndIsTriedAgain)
{
    const TempFolder folder;
    SaveARunInProgress(folder.Path());
    {
        DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
        Save before(disk);
        before.statsData.nbDeath = 4;
        before.SaveStats();
    }
    const auto start = [&folder](int failures, const std::function<void(Save&)>& play) {
        FailingReads disk(folder.Path());
        // Set before the `Save` exists, since its constructor is what reads the files.
        disk.failures = {{"/stats.json", failures}, {"/current-game.json", failures}};
        Save playing(disk);
        play(playing);
    };

    // Once: the record is read all the same, and its writes go on.
    start(1, [](Save& playing) {
        EXPECT_EQ(playing.statsData.nbDeath, 4);
        EXPECT_TRUE(playing.currentGameData.exist);
        ++playing.statsData.nbDeath;
        EXPECT_TRUE(playing.SaveStats());
        EXPECT_TRUE(playing.waitingForCloud.IsEmpty());
    });

    // Every time: the files stay as they are, nothing waits for the cloud at the next start, and a run that ends
    // meanwhile leaves the saved run alone.
    start(1000, [](Save& playing) {
        EXPECT_FALSE(playing.SaveStats());
        // Two different states: the record may not be written during this game, yet it does not
        // wait for the cloud, because a failed read proves no damage.
        EXPECT_TRUE(playing.waitingForCloud.HoldsBack("/stats.json"));
        EXPECT_FALSE(playing.waitingForCloud.WaitsForCloud("/stats.json"));
        playing.currentGameData.exist = true;
        ++playing.statsData.nbDeath;
        playing.SaveRunOutcome();
    });
    DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
    const Save next(disk);
    // The first game raised the count from 4 to 5 and saved it. The second could not read the
    // file, so its own count must not show up here, and the run it ended was not the saved one.
    EXPECT_EQ(next.statsData.nbDeath, 5);
    EXPECT_TRUE(next.currentGameData.exist);
    EXPECT_TRUE(next.waitingForCloud.IsEmpty());
}

TEST(SaveRunOutcome, AFinishedRunCountsOnceWhereverTheGameIsClosed)
{
    // Each pass lets the ending get one step further. Whatever the step, the next start either
    // offers the run again or has it counted, and not both.
    for (int writes = 0; writes <= 5; ++writes) {
        SCOPED_TRACE(writes);
        const TempFolder folder;
        DiskStorage disk(folder.Path(), DiskStorage::Flushing::never);
        SaveARunInProgress(folder.Path());
        {
            KilledStorage killed(folder.Path(), writes);
            Save ending(killed);
            ++ending.statsData.nbDeath;
            ending.statsData.heroXP += 40;
            ending.SaveRunOutcome();
        }
        Save next(disk);
        EXPECT_NE(next.currentGameData.exist, next.statsData.nbDeath == 1);
        // Experience and deaths must arrive together: 0 with 0, or 40 with 1. Any other pair would
        // mean that part of an outcome was applied.
        EXPECT_EQ(next.statsData.heroXP, 40 * next.statsData.nbDeath);

        // A start that finished closing the run leaves nothing to finish again.
        ++next.statsData.nbDeath;
        next.SaveStats();
        EXPECT_EQ(Save(disk).statsData.nbDeath, next.statsData.nbDeath);
    }
}

TEST_P(SaveTest, ARunThatWasEndingIsClosedOnceItsStatisticsAndItsRecordCanBothBeWritten)
{
    const fs::path stats = options.dataDir / "stats.json";
    const struct {
        const char* fault;
        std::function<void()> make;
        std::function<void()> mend;
    } faults[] = {
        {"unreadable statistics", [&] { RefuseReadsOf(stats); }, [&] { AcceptReadsOf(stats); }},
        {"unwritable statistics", [this] { BlockWritesOf("stats.json"); }, [this] { UnblockWritesOf("stats.json"); }},
        {"unwritable run", [this] { BlockWritesOf("current-game.json"); },
         [this] { UnblockWritesOf("current-game.json"); }},
    };
    // While the fault lasts the run is not offered, as its outcome is known, but the journal has
    // to stay because the run cannot be closed completely. Outcomes are compared instead of texts,
    // since the journal prepared here is a plain `StatsData` and may be rewritten in another form.
    for (const auto& [fault, make, mend] : faults) {
        SCOPED_TRACE(fault);
        CloseWhileARunEnds();
        const std::string journal = ReadFile("finished-run.json");
        make();
        Boot();
        EXPECT_FALSE(OffersTheRun());
        Close();
        EXPECT_EQ(FromJson<FinishedRunData>(ReadFile("finished-run.json")).Outcome(), FromJson<StatsData>(journal));

        mend();
        // The first start after the repair closes the run, and the second shows that it is not
        // applied again: still 1 death and 100 + 40 = 140 experience.
        for (int start = 0; start < 2; ++start) {
            Boot();
            EXPECT_EQ(Saved().statsData.nbDeath, 1);
            EXPECT_EQ(Saved().statsData.heroXP, 140);
            EXPECT_FALSE(OffersTheRun());
        }
        // A journal that is done with is emptied, not deleted.
        EXPECT_EQ(ReadFile("finished-run.json"), ToJson(FinishedRunData()));
    }
}

TEST_P(SaveTest, ARunThatEndsWhileAWriteFailsCountsOnceAndLeavesTheNextRunPlayable)
{
    const struct {
        const char* what;
        std::vector<std::string> files;
    } faults[] = {{"statistics", {"stats.json"}},
                  {"run", {"current-game.json"}},
                  {"journal and statistics", {"finished-run.json", "stats.json"}}};
    for (const auto& [what, files] : faults) {
        SCOPED_TRACE(what);
        // Back to 0 in each pass, so that the expected count is 1 for every fault.
        EditSave([](Save& save) { save.statsData.nbDeath = 0; });
        Enter(RunInRoom(RoomTypes::FIRECAMP));
        // Blocked only after the run was entered, so the fault strikes its ending and not its
        // beginning.
        for (const std::string& file : files)
            BlockWritesOf(file);
        Game().GiveUp();
        game->Wait(15s);
        EXPECT_FALSE(Saved().currentGameData.exist);

        // The disk has room again by the time the next run starts, and that run is left in its first room.
        for (const std::string& file : files)
            UnblockWritesOf(file);
        game->Tap("quitButton");
        StartNewRun();
        Boot();
        EXPECT_EQ(Saved().statsData.nbDeath, 1);
        // The run offered is the new one. If the old closing were still pending and took the new
        // run for its own, nothing would be offered.
        EXPECT_TRUE(OffersTheRun());
    }
}

TEST_P(SaveTest, RunsThatEndWhileTheStatisticsCannotBeWrittenAllCountOnceTheyCan)
{
    EditSave([](Save& save) { save.statsData.nbDeath = 0; });
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    BlockWritesOf("stats.json");
    for (int run = 0; run < 2; ++run) {
        // `Enter` has already put the player in the first run.
        if (run > 0)
            StartNewRun();
        Game().GiveUp();
        game->Wait(15s);
        game->Tap("quitButton");
    }
    Close();

    // The statistics become writable only after the game has closed, so the 2 can come only from
    // what it left elsewhere: the second outcome has to include the first.
    UnblockWritesOf("stats.json");
    Boot();
    EXPECT_EQ(Saved().statsData.nbDeath, 2);
    EXPECT_FALSE(OffersTheRun());
}

TEST_P(SaveTest, CountsNearTheLimitsOverflowNothing)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    // No run can leave such a journal: it is kept aside, and the saved run stays.
    CloseWhileARunEnds({.heroLevel = 1}, MOST);
    // Starting from 0 deaths, the outcome reaches the largest `int` without the fixture's own
    // addition overflowing.
    const std::string journal = ReadFile("finished-run.json");
    Boot();
    EXPECT_EQ(ReadFile("finished-run.json.damaged-1"), journal);
    EXPECT_EQ(Saved().statsData.nbDeath, 0);
    EXPECT_TRUE(OffersTheRun());

    // Statistics that have counted more runs than the journal come from elsewhere and stay, brought into range.
    CloseWhileARunEnds({.nbDeath = MOST, .nbWin = MOST, .heroLevel = 1}, 0);
    // Replaces the journal of the helper, which was given 0 ended runs because adding 1 to the
    // largest `int` would overflow.
    WriteFile("finished-run.json", ToJson(StatsData{.nbDeath = 1, .heroLevel = 1}));
    Boot();
    // Counts are brought down to one billion, which leaves more than a billion below the largest
    // `int` for later additions.
    EXPECT_EQ(Saved().statsData.nbDeath, 1'000'000'000);
    EXPECT_TRUE(OffersTheRun());
}

TEST_P(SaveTest, KeysAreExact)
{
    Boot();
    Saved().SetSkillLevel("supremeSkill", 1);
    Saved().SetAchievementByKey("nothing", true);
    Boot();
    EXPECT_EQ(Saved().GetSkillLevel("supremeSkill"), 1);
    // Names differ by case: the wrong one reads as level 0 and is logged. The start in between
    // shows that the right one was saved.
    EXPECT_EQ(Saved().GetSkillLevel("SupremeSkill"), 0);
    EXPECT_TRUE(Logged("ERROR skill not found SupremeSkill"));
    EXPECT_TRUE(Logged("ERROR achievement not found nothing"));
}

TEST_P(SaveTest, PlayTimeCountsWholeSecondsInTheForeground)
{
    Boot();
    game->Wait(9900ms);
    game->GetEngine().SetFocused(false);
    // An hour passes on the clock while the game is in the background, and none of it may count.
    // The rest is 9.9 + 1.5 = 11.4 seconds, saved as 11; cutting each stretch to whole seconds on
    // its own would give 9 + 1 = 10.
    game->GetEngine().clock.real += 3600;
    game->GetEngine().SetFocused(true);
    game->Wait(1500ms);
    Boot();
    EXPECT_EQ(Saved().timeData.timePlayed, 11);
}

TEST_P(SaveTest, TheLanguageIsTheSavedOneOrElseTheSystems)
{
    struct Case {
        int saved;
        std::vector<std::string> system;
        int expected;
    };
    // With -1 the first system language that the game has is taken, so `nl` is passed over for
    // `ko`, and English is used when none fits. A valid saved language wins over the system, while
    // 11 names no language and counts as none chosen.
    for (const Case& each : std::vector<Case>{{-1, {"nl", "ko"}, Languages::KO},
                                              {-1, {"nl"}, Languages::EN},
                                              {3, {"fr"}, Languages::DE},
                                              {11, {"fr"}, Languages::FR}}) {
        EditSave([&](Save& save) { save.settingsData.language = each.saved; });
        options.languages = each.system;
        Boot();
        EXPECT_EQ(Locale::SelectedLocale(), each.expected);
        EXPECT_TRUE(game->Shows(Locale::GetString("new-game")));
    }
}

} // namespace
} // namespace qv
