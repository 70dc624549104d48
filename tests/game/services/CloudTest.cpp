#include "engine/ui/Button.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/RoomTypes.h"
#include "game/services/AuthenticationSystem.h"
#include "support/DiskFaults.h"
#include "support/WatchedPipe.h"
#include "support/WriteModeTest.h"

#include <nlohmann/json.hpp>

#include <future>

namespace qv {
namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

constexpr const char* CLOUD_SAVE = "../cloud/cloud-save.json";
constexpr const char* REPORTS = "../cloud/achievement-reports.json";
constexpr const char* NOTICES = "../cloud/notices.json";

/// Passes every call to the real account, but holds the reads and writes of the copy while `holding`, as a slow
/// folder would, until they are let go.
class HeldAccount : public Account {
public:
    explicit HeldAccount(Account& _real) : real(_real) {}

    bool IsInitialized() const override { return real.IsInitialized(); }
    void Initialize(const std::string& environment) override { real.Initialize(environment); }
    bool IsSignedIn() const override { return real.IsSignedIn(); }
    void SignIn(const std::string& serverCode) override
    {
        real.onEvent = onEvent;
        real.SignIn(serverCode);
    }
    std::optional<std::string> LastNoticeDate() override { return real.LastNoticeDate(); }
    std::vector<Notice> FetchNotices() override { return real.FetchNotices(); }

    Later<void> SaveValues(Values values) override
    {
        return Hold<void>([this, values] { return real.SaveValues(values); });
    }
    Later<Values> LoadValues(std::vector<std::string> keys) override
    {
        return Hold<Values>([this, keys] { return real.LoadValues(keys); });
    }

    int Held() const { return static_cast<int>(held.size()); }
    /// Lets the held calls go to the real account, in the order they were made, and waits until they have ended.
    void Release()
    {
        for (const auto& call : std::exchange(held, {}))
            call();
    }

    bool holding = false;

private:
    template <class T> Later<T> Hold(std::function<Later<T>()> call)
    {
        if (!holding)
            return call();
        auto promise = std::make_shared<std::promise<T>>();
        auto warnings = std::make_shared<std::vector<std::string>>();
        held.push_back([call, promise, warnings] {
            Later<T> later = call();
            later.outcome.wait();
            *warnings = *later.warnings;
            try {
                if constexpr (std::is_void_v<T>) {
                    later.outcome.get();
                    promise->set_value();
                } else {
                    promise->set_value(later.outcome.get());
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return {promise->get_future(), warnings};
    }

    Account& real;
    std::vector<std::function<void()>> held;
};

/// Machines are data folders next to one cloud folder.
class CloudTest : public WriteModeTest {
protected:
    CloudTest()
    {
        fs::create_directory(cloud);
        MoveTo("desk");
    }

    void MoveTo(const std::string& machine)
    {
        Close();
        options.dataDir = folder.Path() / machine;
        fs::create_directory(options.dataDir);
        WriteFile("services.json", R"({"cloudFolder": "../cloud", "achievementIds": {"multiKill2": "double"}})");
    }

    /// Continuing a run is one of the moments at which the save is pushed.
    void ContinueOnDay(int day)
    {
        Boot();
        game->GetShell().unixMilliseconds += day * 86'400'000.0;
        game->Tap("continueButton");
        WaitForRoom();
    }

    void PrepareProgress(int heroLevel)
    {
        EditSave([heroLevel](Save& save) {
            save.statsData.heroLevel = heroLevel;
            save.skillsData.damage1 = 1;
            save.currentGameData = RunInRoom(RoomTypes::FIRECAMP);
        });
    }

    /// The report ends away from the game's thread, and the next frame hears how.
    void ReachAchievement(const char* key)
    {
        Game().TriggerAchievement(key);
        game->Step();
    }

    /// From the next start on, the game reaches the copy through `held`, which holds from the start or not.
    void HoldTheCopy(bool fromTheStart)
    {
        options.account = [this, fromTheStart](Account& real) -> Account& {
            held.emplace(real).holding = fromTheStart;
            return *held;
        };
    }
    int CountLogged(std::string_view text) const
    {
        return static_cast<int>(std::ranges::count_if(
            log, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    const fs::path cloud = folder.Path() / "cloud";
    std::optional<HeldAccount> held;
};

QV_IN_BOTH_WRITE_MODES(CloudTest);

TEST_P(CloudTest, TwoMachinesCarryProgressBothWaysAndKeepTheirSettings)
{
    PrepareProgress(7);
    EditSave([](Save& save) {
        save.currentGameData.gold = 42;
        save.timeData.timePlayed = 5000;
        save.achievementsData.beatOgreEasy = true;
        save.miscData.hasClickedOnRateUs = true;
        save.settingsData.musicsOFF = true;
    });
    ContinueOnDay(1);

    MoveTo("laptop");
    ContinueOnDay(2);
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    EXPECT_EQ(Saved().skillsData.damage1, 1);
    EXPECT_EQ(Hero().gold, 42);
    EXPECT_TRUE(Saved().achievementsData.beatOgreEasy);
    EXPECT_TRUE(Saved().miscData.hasClickedOnRateUs);
    EXPECT_FALSE(Saved().settingsData.musicsOFF);
    EXPECT_GT(Saved().timeData.timePlayed, 5000);
    Game().GiveUp();
    game->Wait(15s);

    MoveTo("desk");
    Boot();
    EXPECT_EQ(Saved().statsData.nbDeath, 1);
    EXPECT_FALSE(Saved().currentGameData.exist);
    EXPECT_TRUE(Saved().settingsData.musicsOFF);
}

TEST_P(CloudTest, FramesGoOnWhileTheStartWaitsForTheCopy)
{
    PrepareProgress(7);
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 5, "stats": {"heroLevel": 9}})");
    HoldTheCopy(true);
    Boot();
    // The copy's date, then its records.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        const int timePlayed = Saved().timeData.timePlayed;
        game->Wait(3s);
        ASSERT_EQ(held->Held(), 1);
        EXPECT_GE(Saved().timeData.timePlayed, timePlayed + 2);
        EXPECT_EQ(Saved().statsData.heroLevel, 7);
        EXPECT_FALSE(game->CanTap("newGameButton"));
        held->Release();
    }
    game->Wait(800ms);
    EXPECT_EQ(held->Held(), 0);
    EXPECT_EQ(Saved().statsData.heroLevel, 9);
    EXPECT_TRUE(game->CanTap("newGameButton"));
}

TEST_P(CloudTest, ARunGoesOnWhileItsPushIsUnderWayAndPushesLandInOrder)
{
    PrepareProgress(7);
    HoldTheCopy(false);
    Boot();
    held->holding = true;
    log.clear();
    game->Tap("continueButton");
    WaitForRoom();
    // Only the copy's date has been asked for, and the push waits for it.
    ASSERT_EQ(held->Held(), 1);
    EXPECT_FALSE(fs::exists(cloud / "cloud-save.json"));
    held->Release();
    game->Step();
    ASSERT_EQ(held->Held(), 1);

    // A second push while the first is being written.
    Saved().statsData.heroLevel = 8;
    Game().saveManager->TryCloudSave();
    for (int call = 0; call < 3 && held->Held() > 0; ++call) {
        held->Release();
        game->Step();
    }
    EXPECT_EQ(held->Held(), 0);
    EXPECT_EQ(CountLogged("Cloud saved"), 2);
    const Json copy = Json::parse(ReadFile(CLOUD_SAVE));
    EXPECT_EQ(copy["stats"]["heroLevel"], 8);
    EXPECT_EQ(copy["pushDateUnixMilli"], Saved().timeData.pushDateUnixMilli);
}

TEST_P(CloudTest, OnlyALaterCopyIsLoadedAndOnlyTheRecordsItHas)
{
    const struct {
        Json date;
        int heroLevel;
    } cases[] = {{999, 7}, {1000, 7}, {0, 7}, {nullptr, 7}, {"soon", 7}, {1001, 9}};
    for (const auto& [date, heroLevel] : cases) {
        SCOPED_TRACE(date.dump());
        PrepareProgress(7);
        EditSave([](Save& save) { save.timeData.pushDateUnixMilli = 1000; });
        WriteFile(CLOUD_SAVE, Json{{"pushDateUnixMilli", date}, {"stats", {{"heroLevel", 9}}}}.dump());
        Boot();
        EXPECT_EQ(Json::parse(ReadFile("stats.json"))["heroLevel"], heroLevel);
        EXPECT_EQ(Saved().skillsData.damage1, 1);
    }
}

TEST_P(CloudTest, ANewerCopyWithOneBadValueLoadsTheRestAndKeepsThisMachinesRecordForIt)
{
    PrepareProgress(7);
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 5, "stats": {"heroLevel": 9}, "skills": {"damage1": "many"}})");
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 9);
    EXPECT_EQ(Saved().skillsData.damage1, 1);
    EXPECT_TRUE(Logged("damage1 is not an integer"));
    EXPECT_TRUE(Logged("CloudLoaded"));
    EXPECT_TRUE(game->CanTap("newGameButton"));

    // Without a time record to take, the copy is still not loaded again over what is played before a push.
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 50, "stats": {"heroLevel": 10}, "time": {"timePlayed": "long"}})");
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 10);
    EditSave([](Save& save) { save.statsData.heroLevel = 11; });
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 11);
}

TEST_P(CloudTest, ARunThatDoesNotFitIsSetAsideAndTheRestIsLoaded)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Json copy = Json::parse(ReadFile(CLOUD_SAVE));
    copy["currentGame"]["powersCatalogIndexes"][0] = 4000;
    WriteFile(CLOUD_SAVE, copy.dump());

    MoveTo("laptop");
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    EXPECT_FALSE(Saved().currentGameData.exist);
    EXPECT_THAT(ReadFile("current-game.json.damaged-1"), HasSubstr("4000"));
    StartNewRun();
}

TEST_P(CloudTest, ARecordDamagedOnThisMachineComesBackFromTheCloudAndIsNeverPushedOverIt)
{
    const struct {
        std::string record;
        const char* field;
        Json good;
    } cases[] = {{"stats", "heroLevel", 7}, {"skills", "damage1", 1}, {"achievements", "beatOgreEasy", true}};
    int day = 0;
    for (const auto& [record, field, good] : cases) {
        const std::string file = record + ".json";
        SCOPED_TRACE(file);
        PrepareProgress(7);
        EditSave([](Save& save) { save.achievementsData.beatOgreEasy = true; });
        ContinueOnDay(++day);
        Close();
        WriteFile(file, "{\"damaged");

        ContinueOnDay(++day);
        Close();
        EXPECT_EQ(Json::parse(ReadFile(file))[field], good);
        EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))[record][field], good);
        EXPECT_EQ(ReadFile(file + ".damaged-1"), "{\"damaged");
        fs::remove(options.dataDir / (file + ".damaged-1"));
    }
}

TEST_P(CloudTest, ADamagedRecordWaitsForTheCloudOverStartsThatCannotReadIt)
{
    // A synchronised or removable folder may not be there yet, and then it still holds the copy.
    int day = 0;
    for (const bool fileInItsPlace : {true, false}) {
        SCOPED_TRACE(fileInItsPlace ? "a file in the folder's place" : "no folder");
        PrepareProgress(7);
        ContinueOnDay(++day);
        Close();
        WriteFile("stats.json", "{\"damaged");
        fs::rename(cloud, folder.Path() / "away");
        if (fileInItsPlace)
            WriteFile("../cloud", "a file where the folder was");
        log.clear();
        ContinueOnDay(++day);
        // Nor does an achievement's report make a folder where the real one should appear.
        ReachAchievement(fileInItsPlace ? "multiKill2" : "multiKill3");
        EXPECT_FALSE(fs::is_directory(cloud));
        Close();
        ContinueOnDay(++day);
        EXPECT_FALSE(Logged("Cloud saved"));
        Close();

        fs::remove(cloud);
        fs::rename(folder.Path() / "away", cloud);
        ContinueOnDay(++day);
        EXPECT_EQ(Saved().statsData.heroLevel, 7);
        EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
        Close();
        fs::remove(options.dataDir / "stats.json.damaged-1");
    }
}

TEST_P(CloudTest, ARunClosedAtStartLeavesStatisticsThatWaitForTheCloudWaiting)
{
    const struct {
        const char* when;
        bool damagedAtAnEarlierStart;
        int nbDeath;
    } cases[] = {
        // The run was then played on defaults, and the cloud holds the real statistics.
        {"damaged at an earlier start", true, 0},
        // The run was played on the real statistics, so its outcome is newer than the cloud's.
        {"damaged at this start", false, 1},
    };
    int day = 0;
    for (const auto& [when, damagedAtAnEarlierStart, nbDeath] : cases) {
        SCOPED_TRACE(when);
        PrepareProgress(7);
        EditSave([](Save& save) { save.statsData.nbDeath = 0; });
        ContinueOnDay(++day);
        Close();
        StatsData outcome = FromJson<StatsData>(ReadFile("stats.json"));
        WriteFile("stats.json", "{\"damaged");
        if (damagedAtAnEarlierStart) {
            fs::rename(cloud, folder.Path() / "away");
            WriteFile("../cloud", "a file where the folder was");
            Boot();
            outcome = Saved().statsData;
            Close();
            fs::remove(cloud);
            fs::rename(folder.Path() / "away", cloud);
        }
        ++outcome.nbDeath;
        WriteFile("finished-run.json", ToJson(outcome));

        Boot();
        EXPECT_EQ(Saved().statsData.heroLevel, 7);
        EXPECT_EQ(Saved().statsData.nbDeath, nbDeath);
        EXPECT_FALSE(Saved().currentGameData.exist);
        Close();
        for (const auto& entry : fs::directory_iterator(options.dataDir))
            if (entry.path().string().find(".damaged-") != std::string::npos)
                fs::remove(entry.path());
    }
}

TEST_P(CloudTest, OneBadValueInTheCopyStopsNoPushAndIsMendedByTheNext)
{
    PrepareProgress(7);
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 5, "stats": {"heroLevel": 9}, "skills": {"damage1": "many"}})");
    log.clear();
    ContinueOnDay(1);
    EXPECT_TRUE(Logged("Cloud saved"));
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["skills"]["damage1"], 1);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 9);

    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": "soon", "stats": {"heroLevel": 11}})");
    Close();
    log.clear();
    ContinueOnDay(2);
    EXPECT_TRUE(Logged("Cloud saved"));
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 9);
}

TEST_P(CloudTest, ARecordLeavesTheWaitingListOnlyOnceItsFileHoldsTheCloudsValue)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    WriteFile("stats.json", "{\"damaged");
    // The statistics come back from the cloud, but their file cannot take them.
    RefuseWritesOf(options.dataDir / "stats.json");
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    Close();
    EXPECT_THAT(ReadFile("cloud-wait.json"), HasSubstr("stats"));

    AcceptWritesOf(options.dataDir / "stats.json");
    ContinueOnDay(2);
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
    Close();
    EXPECT_THAT(ReadFile("cloud-wait.json"), Not(HasSubstr("stats")));
}

TEST_P(CloudTest, AnOlderRunHereIsNotContinuedBesideANewerCopysStatistics)
{
    PrepareProgress(7);
    EditSave([](Save& save) { save.statsData.nbDeath = 0; });
    ContinueOnDay(1);
    Close();
    // Another machine ended that run, and its record of the run cannot be used here.
    Json copy = Json::parse(ReadFile(CLOUD_SAVE));
    copy["pushDateUnixMilli"] = copy["pushDateUnixMilli"].get<std::int64_t>() + 86'400'000;
    copy["stats"]["nbDeath"] = 1;
    copy["currentGame"]["gold"] = "plenty";
    WriteFile(CLOUD_SAVE, copy.dump());
    Boot();
    EXPECT_EQ(Saved().statsData.nbDeath, 1);
    EXPECT_FALSE(Game().continueButton->IsInteractable());
    Boot();
    EXPECT_FALSE(Game().continueButton->IsInteractable());
}

TEST_P(CloudTest, DamagedSettingsStayOnThisMachineAndLoadNothingFromTheCloud)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    WriteFile("settings.json", "{\"damaged");
    log.clear();
    Boot();
    EXPECT_FALSE(Logged("CloudLoaded"));
}

TEST_P(CloudTest, AfterStartTheCopyIsReadOnlyToDecideWhetherToPush)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    fs::rename(cloud, folder.Path() / "away");
    WriteFile("../cloud", "a file where the folder was");
    PrepareProgress(8);
    log.clear();
    Boot();
    EXPECT_FALSE(Logged("CloudLoaded"));

    // Meanwhile another machine pushes newer progress, with a run of its own.
    fs::remove(cloud);
    fs::rename(folder.Path() / "away", cloud);
    Json copy = Json::parse(ReadFile(CLOUD_SAVE));
    copy["pushDateUnixMilli"] = copy["pushDateUnixMilli"].get<std::int64_t>() + 86'400'000;
    copy["stats"]["heroLevel"] = 9;
    copy["currentGame"]["gold"] = 999;
    WriteFile(CLOUD_SAVE, copy.dump());

    // The run on this machine goes on as it was, and the newer copy is neither loaded nor pushed over.
    game->GetShell().unixMilliseconds += 3 * 86'400'000.0;
    game->Tap("continueButton");
    WaitForRoom();
    EXPECT_TRUE(Logged("The cloud copy is newer"));
    EXPECT_FALSE(Logged("CloudLoaded"));
    EXPECT_FALSE(Logged("Cloud saved"));
    EXPECT_EQ(Saved().statsData.heroLevel, 8);
    EXPECT_NE(Hero().gold, 999);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE)), copy);

    // The next start loads it.
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 9);
    EXPECT_EQ(Saved().currentGameData.gold, 999);
}

TEST_P(CloudTest, TheStartAndThePushesAgreeOnWhichCopyIsNewer)
{
    PrepareProgress(7);
    EditSave([](Save& save) { save.timeData.pushDateUnixMilli = -5; });
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 0, "stats": {"heroLevel": 9}})");
    ContinueOnDay(1);
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
}

TEST_P(CloudTest, ACopyThatIsBackAsItWasIsPushedOver)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    fs::rename(cloud, folder.Path() / "away");
    PrepareProgress(8);
    Boot();
    fs::rename(folder.Path() / "away", cloud);
    log.clear();
    game->Tap("continueButton");
    WaitForRoom();
    EXPECT_TRUE(Logged("Cloud saved"));
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 8);
}

TEST_P(CloudTest, AMissingFolderIsMadeByTheFirstPush)
{
    fs::remove(cloud);
    PrepareProgress(7);
    ContinueOnDay(1);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
}

TEST_P(CloudTest, AFailedPushIsLoggedAndLeavesTheEarlierCopyWhole)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    const std::string earlier = ReadFile(CLOUD_SAVE);
    RefuseWritesOf(cloud / "cloud-save.json");
    PrepareProgress(8);
    log.clear();
    ContinueOnDay(2);
    EXPECT_TRUE(Logged("cannot open"));
    EXPECT_FALSE(Logged("Cloud saved"));
    EXPECT_EQ(ReadFile(CLOUD_SAVE), earlier);

    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 8);
    AcceptWritesOf(cloud / "cloud-save.json");
}

TEST_P(CloudTest, ADamagedCopyIsIgnoredAndKeptAsideByTheNextPush)
{
    const std::string tooDeep = R"({"stats":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    int number = 0;
    for (const std::string& damaged : {std::string(R"({"pushDateUnixMilli": 9)"), std::string("[]"), tooDeep}) {
        SCOPED_TRACE(++number);
        PrepareProgress(7);
        WriteFile(CLOUD_SAVE, damaged);
        ContinueOnDay(number);
        EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
        EXPECT_TRUE(ReadFile(CLOUD_SAVE + (".damaged-" + std::to_string(number))) == damaged);
    }
}

TEST_P(CloudTest, APipeInPlaceOfACloudFileIsDamagedAndNeverWaitedFor)
{
    PrepareProgress(7);
    for (const char* file : {CLOUD_SAVE, NOTICES})
        fs::remove(options.dataDir / file);
    WatchedPipe copy(options.dataDir / CLOUD_SAVE);
    WatchedPipe notices(options.dataDir / NOTICES);
    ContinueOnDay(1);
    EXPECT_FALSE(copy.WasWaitedFor());
    EXPECT_FALSE(notices.WasWaitedFor());
    EXPECT_TRUE(Game().authenticationSystem->isServicesLoggedIn);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
    EXPECT_TRUE(fs::is_fifo(options.dataDir / (CLOUD_SAVE + std::string(".damaged-1"))));
}

TEST_P(CloudTest, AFolderThatWasHereAndHasGoneIsNeverMadeAgain)
{
    for (const bool withCopy : {false, true}) {
        SCOPED_TRACE(withCopy);
        fs::create_directory(cloud);
        PrepareProgress(7);
        if (withCopy)
            ContinueOnDay(1);
        Boot();
        fs::remove_all(cloud);
        log.clear();
        game->Tap("continueButton");
        WaitForRoom();
        EXPECT_FALSE(fs::exists(cloud));
        EXPECT_FALSE(Logged("Cloud saved"));
        ReachAchievement("multiKill2");
        EXPECT_FALSE(fs::exists(cloud));
    }
}

// A reset empties the time record, push date and all, but not what this machine knows of the copy: the reset's
// first push goes over the copy as it was, and the folder stays one that this machine has used.
TEST_P(CloudTest, AResetHoldsOnceItHasBeenPushedAndLeavesTheFolderUsed)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Boot();
    for (const char* button : {"statisticsButton", "resetButton", "yesButton", "backButton"})
        game->Tap(button);
    StartNewRun();
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 1);
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 1);

    // The folder is away, unplugged, from the start on.
    fs::rename(cloud, folder.Path() / "away");
    Boot();
    for (const char* button : {"statisticsButton", "resetButton", "yesButton", "backButton"})
        game->Tap(button);
    log.clear();
    StartNewRun();
    EXPECT_FALSE(fs::exists(cloud));
    EXPECT_FALSE(Logged("Cloud saved"));
}

// The push lands, but the game is closed before a frame hears of it: the copy then holds this machine's own push
// date, which is no newer copy.
TEST_P(CloudTest, APushThatLandedAsTheGameClosedIsNoNewerCopy)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    HoldTheCopy(false);
    Boot();
    game->GetShell().unixMilliseconds += 86'400'000.0;
    held->holding = true;
    game->Tap("continueButton");
    WaitForRoom();
    held->Release();
    game->Step();
    held->Release();
    Close();
    options.account = nullptr;
    for (int day = 3; day < 5; ++day) {
        SCOPED_TRACE(day);
        log.clear();
        ContinueOnDay(day);
        EXPECT_TRUE(Logged("Cloud saved"));
    }
}

// Its file may hold more than the cloud, and the next start reads it again.
TEST_P(CloudTest, ARecordThatCannotBeReadIsNeitherTakenFromTheCloudNorPushed)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    Json stats = Json::parse(ReadFile("stats.json"));
    stats["heroLevel"] = 9;
    WriteFile("stats.json", stats.dump());

    RefuseReadsOf(options.dataDir / "stats.json");
    ContinueOnDay(2);
    AcceptReadsOf(options.dataDir / "stats.json");
    EXPECT_NE(Saved().statsData.heroLevel, 7);
    Saved().statsData.heroXP = 4321;
    Game().saveManager->TryCloudSave();
    Close();
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
    EXPECT_NE(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroXP"], 4321);
    Boot();
    EXPECT_EQ(Saved().statsData.heroLevel, 9);
}

// A machine that kept no date of the copy apart from its time record, as before that date was kept, still knows
// that it has used the folder once a reset has emptied the time record.
TEST_P(CloudTest, AMachineThatKnewTheCopyOnlyByItsTimeRecordStillKnowsItAfterAReset)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    fs::remove(options.dataDir / "cloud-copy.json");
    Boot();
    for (const char* button : {"statisticsButton", "resetButton", "yesButton", "backButton"})
        game->Tap(button);
    Close();
    fs::rename(cloud, folder.Path() / "away");
    Boot();
    StartNewRun();
    EXPECT_FALSE(fs::exists(cloud));
}

TEST_P(CloudTest, AchievementsAreReportedByTheirIdsAndAFailureReachesTheCrashReports)
{
    Boot();
    ReachAchievement("multiKill2");
    ReachAchievement("multiKill3");
    EXPECT_EQ(Json::parse(ReadFile(REPORTS)), (Json{{"double", 100}, {"multiKill3", 100}}));

    fs::remove_all(cloud);
    WriteFile("../cloud", "a file where the folder was");
    ReachAchievement("multiKill4");
    EXPECT_TRUE(Saved().achievementsData.multiKill4);
    EXPECT_FALSE(Logged("multiKill4 was reported"));
    EXPECT_THAT(ReadFile("crash-reports.log"), HasSubstr("The progress report failed"));

    Boot();
    StartNewRun();
    EXPECT_FALSE(Logged("Cloud saved"));
}

TEST_P(CloudTest, NoticesAreShownInOrderAtEveryStart)
{
    WriteFile(NOTICES, R"([{"createdAt": "20", "caseId": "A", "projectId": "P", "message": "First"},
                           {"createdAt": 0, "caseId": 2, "projectId": "Q", "message": "Second"}])");
    for (int start = 0; start < 2; ++start) {
        Boot();
        EXPECT_TRUE(game->Shows("\n--------------\nCASE ID: A\nPROJECT ID: P\nMESSAGE: First\n"
                                "\n--------------\nCASE ID: 2\nPROJECT ID: Q\nMESSAGE: Second\n"));
        EXPECT_EQ(Game().authenticationSystem->GetLastNotificationReadDate(), 20);
        EXPECT_FALSE(game->CanTap("newGameButton"));
        game->Tap("closeNoticeButton");
        EXPECT_TRUE(game->CanTap("newGameButton"));
    }
}

TEST_P(CloudTest, NoticesThatCannotBeReadShowNothingAndLeaveThePlayerSignedIn)
{
    for (const char* notices :
         {"[]", "[{", "[3]", R"([{"createdAt": "today"}])", R"([{"createdAt": "today"}, {"createdAt": 5}])"}) {
        SCOPED_TRACE(notices);
        WriteFile(NOTICES, notices);
        Boot();
        EXPECT_TRUE(game->CanTap("newGameButton"));
        EXPECT_TRUE(Game().authenticationSystem->isServicesLoggedIn);
    }
}

} // namespace
} // namespace qv
