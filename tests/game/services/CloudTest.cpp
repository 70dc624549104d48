#include "engine/ui/Button.h"
#include "game/core/save/RecordJson.h"
#include "game/dungeon/RoomTypes.h"
#include "game/services/AuthenticationSystem.h"
#include "support/DiskFaults.h"
#include "support/GameTest.h"
#include "support/WatchedPipe.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

constexpr const char* CLOUD_SAVE = "../cloud/cloud-save.json";
constexpr const char* REPORTS = "../cloud/achievement-reports.json";
constexpr const char* NOTICES = "../cloud/notices.json";

/// Machines are data folders next to one cloud folder.
class CloudTest : public GameTest {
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

    const fs::path cloud = folder.Path() / "cloud";
};

TEST_F(CloudTest, TwoMachinesCarryProgressBothWaysAndKeepTheirSettings)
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

TEST_F(CloudTest, OnlyALaterCopyIsLoadedAndOnlyTheRecordsItHas)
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

TEST_F(CloudTest, ANewerCopyWithOneBadValueLoadsTheRestAndKeepsThisMachinesRecordForIt)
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

TEST_F(CloudTest, ARunThatDoesNotFitIsSetAsideAndTheRestIsLoaded)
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

TEST_F(CloudTest, ARecordDamagedOnThisMachineComesBackFromTheCloudAndIsNeverPushedOverIt)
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
        EXPECT_EQ(Json::parse(ReadFile(file))[field], good);
        EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))[record][field], good);
        EXPECT_EQ(ReadFile(file + ".damaged-1"), "{\"damaged");
        fs::remove(options.dataDir / (file + ".damaged-1"));
    }
}

TEST_F(CloudTest, ADamagedRecordWaitsForTheCloudOverStartsThatCannotReadIt)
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
        Game().TriggerAchievement(fileInItsPlace ? "multiKill2" : "multiKill3");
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

TEST_F(CloudTest, ARunClosedAtStartLeavesStatisticsThatWaitForTheCloudWaiting)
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

TEST_F(CloudTest, OneBadValueInTheCopyStopsNoPushAndIsMendedByTheNext)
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

TEST_F(CloudTest, ARecordLeavesTheWaitingListOnlyOnceItsFileHoldsTheCloudsValue)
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

TEST_F(CloudTest, AnOlderRunHereIsNotContinuedBesideANewerCopysStatistics)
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

TEST_F(CloudTest, DamagedSettingsStayOnThisMachineAndLoadNothingFromTheCloud)
{
    PrepareProgress(7);
    ContinueOnDay(1);
    Close();
    WriteFile("settings.json", "{\"damaged");
    log.clear();
    Boot();
    EXPECT_FALSE(Logged("CloudLoaded"));
}

TEST_F(CloudTest, AfterStartTheCopyIsReadOnlyToDecideWhetherToPush)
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

TEST_F(CloudTest, TheStartAndThePushesAgreeOnWhichCopyIsNewer)
{
    PrepareProgress(7);
    EditSave([](Save& save) { save.timeData.pushDateUnixMilli = -5; });
    WriteFile(CLOUD_SAVE, R"({"pushDateUnixMilli": 0, "stats": {"heroLevel": 9}})");
    ContinueOnDay(1);
    EXPECT_EQ(Saved().statsData.heroLevel, 7);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
}

TEST_F(CloudTest, ACopyThatIsBackAsItWasIsPushedOver)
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

TEST_F(CloudTest, AMissingFolderIsMadeByTheFirstPush)
{
    fs::remove(cloud);
    PrepareProgress(7);
    ContinueOnDay(1);
    EXPECT_EQ(Json::parse(ReadFile(CLOUD_SAVE))["stats"]["heroLevel"], 7);
}

TEST_F(CloudTest, AFailedPushIsLoggedAndLeavesTheEarlierCopyWhole)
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

TEST_F(CloudTest, ADamagedCopyIsIgnoredAndKeptAsideByTheNextPush)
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

TEST_F(CloudTest, APipeInPlaceOfACloudFileIsDamagedAndNeverWaitedFor)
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

TEST_F(CloudTest, AFolderThatWasHereAndHasGoneIsNeverMadeAgain)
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
        Game().TriggerAchievement("multiKill2");
        EXPECT_FALSE(fs::exists(cloud));
    }
}

TEST_F(CloudTest, AchievementsAreReportedByTheirIdsAndAFailureReachesTheCrashReports)
{
    Boot();
    Game().TriggerAchievement("multiKill2");
    Game().TriggerAchievement("multiKill3");
    EXPECT_EQ(Json::parse(ReadFile(REPORTS)), (Json{{"double", 100}, {"multiKill3", 100}}));

    fs::remove_all(cloud);
    WriteFile("../cloud", "a file where the folder was");
    Game().TriggerAchievement("multiKill4");
    EXPECT_TRUE(Saved().achievementsData.multiKill4);
    EXPECT_FALSE(Logged("multiKill4 was reported"));
    EXPECT_THAT(ReadFile("crash-reports.log"), HasSubstr("The progress report failed"));

    Boot();
    StartNewRun();
    EXPECT_FALSE(Logged("Cloud saved"));
}

TEST_F(CloudTest, NoticesAreShownInOrderAtEveryStart)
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

TEST_F(CloudTest, NoticesThatCannotBeReadShowNothingAndLeaveThePlayerSignedIn)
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
