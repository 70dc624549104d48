#include "engine/ui/Button.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/RoomTypes.h"
#include "platform/DiskStorage.h"
#include "support/DiskFaults.h"
#include "support/GameTest.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

/// The game as it runs for players: each write is committed in the background after its save operation has
/// returned, and only the commit's own outcome tells whether it landed.
class LandedWritesTest : public GameTest {
protected:
    LandedWritesTest() { options.flushing = DiskStorage::Flushing::inBackground; }

    /// Every later write of the file is refused at once, as on a full disk.
    void RefuseWritesOf(const std::string& file) const { qv::RefuseWritesOf(options.dataDir / file); }
    void AcceptWritesOf(const std::string& file) const { qv::AcceptWritesOf(options.dataDir / file); }

    /// Every later write of the file gets into its draft, but the draft never takes the file's place: its commit
    /// fails in the background, as a failed flush or rename does. The file keeps what it held.
    void FailCommitsOf(const std::string& file)
    {
        held[file] = ReadFile(file);
        fs::remove(options.dataDir / file);
        fs::create_directories(options.dataDir / file / "in the way");
    }
    void LetCommitsOf(const std::string& file)
    {
        fs::remove_all(options.dataDir / file);
        WriteFile(file, held.at(file));
    }

    void EndTheRun()
    {
        Game().GiveUp();
        game->Wait(15s);
        game->Tap("quitButton");
    }

    bool OffersTheRun() const { return Game().continueButton->IsInteractable(); }

    std::map<std::string, std::string> held;
};

TEST_F(LandedWritesTest, ARunWhoseCloseFailedInTheBackgroundCountsOnce)
{
    for (const char* file : {"stats.json", "current-game.json"}) {
        SCOPED_TRACE(file);
        EditSave([](Save& save) { save.statsData.nbDeath = 0; });
        Enter(RunInRoom(RoomTypes::FIRECAMP));
        FailCommitsOf(file);
        EndTheRun();
        Close();
        EXPECT_TRUE(Logged(fs::path(options.dataDir / file).string()));

        LetCommitsOf(file);
        for (int start = 0; start < 2; ++start) {
            Boot();
            EXPECT_EQ(Saved().statsData.nbDeath, 1);
            EXPECT_FALSE(OffersTheRun());
        }
    }
}

TEST_F(LandedWritesTest, WhatFailedIsWrittenAgainWhenTheGameCloses)
{
    const struct {
        const char* what;
        std::vector<std::string> files;
        std::function<void()> start;
        std::function<void()> act;
        std::function<bool(const Save&)> kept;
    } cases[] = {
        {"a run's end",
         {"finished-run.json", "current-game.json", "stats.json"},
         [this] { Enter(RunInRoom(RoomTypes::FIRECAMP)); },
         [this] { EndTheRun(); },
         [](const Save& save) { return save.statsData.nbDeath == 1 && !save.currentGameData.exist; }},
        {"an achievement",
         {"achievements.json"},
         [this] { Boot(); },
         [this] { Game().TriggerAchievement("beatBlackDragonNormal"); },
         [](const Save& save) { return save.achievementsData.beatBlackDragonNormal; }},
        {"a skill",
         {"skills.json"},
         [this] { Boot(); },
         [this] { Saved().SetSkillLevel("damage1", 1); },
         [](const Save& save) { return save.skillsData.damage1 == 1; }},
    };
    for (const auto& [what, files, start, act, kept] : cases) {
        SCOPED_TRACE(what);
        Close();
        options.dataDir = folder.Path() / what;
        fs::create_directory(options.dataDir);
        // The disk is full while it happens and has room again a few seconds later, on the title screen.
        start();
        for (const std::string& file : files)
            RefuseWritesOf(file);
        act();
        for (const std::string& file : files)
            AcceptWritesOf(file);
        Close();
        Boot();
        EXPECT_TRUE(kept(Saved()));
    }
}

TEST_F(LandedWritesTest, TheJournalClosesOnlyItsOwnRun)
{
    EditSave([](Save& save) { save.statsData.nbDeath = 0; });
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    for (const bool committedLater : {false, true}) {
        SCOPED_TRACE(committedLater ? "failed commits" : "refused writes");
        if (committedLater)
            FailCommitsOf("stats.json");
        else
            RefuseWritesOf("stats.json");
        EndTheRun();
        StartNewRun();
        Close();
        if (committedLater)
            LetCommitsOf("stats.json");
        else
            AcceptWritesOf("stats.json");

        Boot();
        EXPECT_EQ(Saved().statsData.nbDeath, committedLater ? 2 : 1);
        EXPECT_TRUE(OffersTheRun());
        game->Tap("continueButton");
        WaitForRoom();
    }
}

TEST_F(LandedWritesTest, RunsThatEndWhileTheJournalNeverLandsAreCountedBeforeTheGameCloses)
{
    EditSave([](Save& save) { save.statsData.nbDeath = 0; });
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    // Every commit of the journal fails, from its first.
    fs::create_directories(options.dataDir / "finished-run.json" / "in the way");
    for (int run = 0; run < 3; ++run) {
        if (run > 0)
            StartNewRun();
        EndTheRun();
    }
    Close();
    fs::remove_all(options.dataDir / "finished-run.json");
    Boot();
    EXPECT_EQ(Saved().statsData.nbDeath, 3);
    EXPECT_FALSE(OffersTheRun());
}

TEST_F(LandedWritesTest, WhatStandsInPlaceOfARecordOrOfItsDraftIsKeptAsideAndTheRecordWritten)
{
    // A name in the data folder can hold anything, and none of it may keep a record from being written.
    const struct {
        const char* what;
        const char* name;
        std::function<void(const fs::path&)> put;
        bool kept;
    } cases[] = {
        {"a socket", "stats.json", MakeSocket, true},
        {"a dangling link", "stats.json",
         [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); }, true},
        {"a looping link", "stats.json", [](const fs::path& path) { fs::create_symlink(path, path); }, true},
        // Nothing is lost by removing it.
        {"an empty folder", "stats.json.tmp", [](const fs::path& path) { fs::create_directory(path); }, false},
        {"a folder", "stats.json.tmp", [](const fs::path& path) { fs::create_directories(path / "inside"); }, true},
    };
    for (const auto& [what, name, put, kept] : cases) {
        SCOPED_TRACE(what);
        Close();
        options.dataDir = folder.Path() / what;
        fs::create_directory(options.dataDir);
        put(options.dataDir / name);
        Boot();
        StartNewRun();
        Saved().statsData.heroXP = 30;
        Saved().SaveStats();
        Close();

        EXPECT_FALSE(Logged("Unable to save data"));
        EXPECT_EQ(FromJson<StatsData>(ReadFile("stats.json")).heroXP, 30);
        EXPECT_EQ(fs::exists(fs::symlink_status(options.dataDir / (name + std::string(".damaged-1")))), kept);
    }
}

TEST(JsonDataService, FlushesEveryRecordTheTimeRecordToo)
{
    /// Remembers how each file was last written.
    class Recording : public DiskStorage {
    public:
        using DiskStorage::DiskStorage;
        Commit Write(std::string_view name, std::string_view text, Flush flush) override
        {
            flushes[std::string(name)] = flush;
            return DiskStorage::Write(name, text, flush);
        }
        std::map<std::string, Flush> flushes;
    };
    const TempFolder folder;
    Recording disk(folder.Path(), DiskStorage::Flushing::never);
    Save(disk).SaveAllData();
    EXPECT_EQ(disk.flushes.size(), 7u);
    for (const auto& [file, flush] : disk.flushes)
        EXPECT_EQ(flush, Storage::Flush::yes) << file;
}

} // namespace
} // namespace qv
