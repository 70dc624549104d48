/*
 * Runs the whole game against files placed in its data folder and judges the services by what they
 * leave behind: lines in analytics.jsonl and crash-reports.log, messages in the log, and the links
 * and texts handed to the shell. A test writes services.json or a save first and calls Boot
 * afterwards, because the settings have to be there when the game starts. Consent is answered
 * through the same buttons a player taps, and a second Boot on the same folder shows what was
 * remembered. Waits are chosen around the ten-second retry of the consent check.
 */
#include "engine/core/Scoped.h"
#include "game/services/AuthenticationSystem.h"
#include "game/services/RewardedAdsManager.h"
#include "support/DiskFaults.h"
#include "support/GameTest.h"
#include "support/WatchedPipe.h"

#include <nlohmann/json.hpp>

#include <list>
#include <sstream>

namespace qv {
namespace {

using Json = nlohmann::json;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr const char* CONSENT_REQUIRED = R"({"consentRequired": true})";
constexpr const char* LINKS = R"({"storeLink": "https://example.org/store", "communityLink": "http://example.org/chat",
                                  "downloadLink": "https://example.org/get"})";

class ServicesTest : public GameTest {
protected:
    bool AsksForConsent() const { return Game().rewardedAdsManager->consentForm->IsActive(); }

    // Each line has to be a complete JSON value of its own: a blank or half-written line makes the
    // parser throw, which fails the test that asked.
    std::vector<Json> RecordedEvents() const
    {
        std::vector<Json> events;
        std::istringstream lines(ReadFile("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);)
            events.push_back(Json::parse(line));
        return events;
    }

    // Has to start on the title screen. The last tap leads back there, so StartNewRun or another
    // visit to the settings can follow directly.
    void AnswerPrivacyOptions(const char* button)
    {
        for (const char* name : {"settingsButton", "privacyButton", button, "backButton"})
            game->Tap(name);
    }

    // Leaving the settings brings the title up again, which is when the rating is considered. When
    // this returns true the pop-up is still open, and the caller has to answer it before tapping
    // anything else on the title.
    bool OffersRatingOnReturnToTitle()
    {
        game->Tap("settingsButton");
        game->Tap("backButton");
        return Game().rateUsPopup->IsActive();
    }
};

TEST_F(ServicesTest, WithoutUsableSettingsThePlayerIsSignedOutAndNothingIsOfferedOrRecorded)
{
    EditSave([](Save& save) {
        // One death and 1000 seconds are past the point where a rating is offered when a store
        // link is set, so a missing offer below is due to the settings and not to a save that is
        // too young.
        save.statsData.nbDeath = 1;
        save.timeData.timePlayed = 1000;
    });
    for (const std::string settings :
         {"", R"({"cloudFolder": "cloud", )", R"({"cloudFolder": "c", "storeLink": 5})",
          R"({"storeLink": "file:///etc/passwd", "communityLink": "calc.exe"})", R"({"cloudFolder": "cl\u0000oud"})",
          R"({"cloudFolder": "   "})", R"({"cloudFolder": "cl\noud"})", R"({"cloudFolder": "\tcloud"})",
          R"({"cloudFolder": "cl\u007foud"})", R"({"cloudFolder": "~someone/cloud"})"}) {
        SCOPED_TRACE(settings);
        // An empty entry writes no file, so it has to come before the others: once written,
        // services.json stays in the folder for the following rounds.
        if (!settings.empty())
            WriteFile("services.json", settings);
        // Without this, the message of the round before would still be found and hide a start that
        // accepted bad settings silently.
        log.clear();
        Boot();
        EXPECT_EQ(Logged("is ignored"), !settings.empty());
        EXPECT_FALSE(Game().authenticationSystem->isPlatformLoggedIn);
        EXPECT_FALSE(game->CanTap("rateUsButton"));
        EXPECT_FALSE(game->CanTap("communityButton"));
        EXPECT_FALSE(OffersRatingOnReturnToTitle());
    }
    StartNewRun();
    EXPECT_FALSE(Logged("[CloudSave]"));
    // A name read as a C string would end at the embedded null, turning "cl\0oud" into "cl" and
    // creating that folder.
    EXPECT_FALSE(fs::exists(options.dataDir / "cl"));
    EXPECT_TRUE(RecordedEvents().empty());
}

TEST_F(ServicesTest, ACloudFolderWrittenFromTheHomeFolderIsThere)
{
    const fs::path home = folder.Path() / "home";
    const char* set = std::getenv("HOME");
    // The value is copied because the pointer from getenv need not survive the setenv that
    // follows. An unset HOME is kept apart from an empty one, so that it is unset again
    // afterwards.
    const std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
    setenv("HOME", home.c_str(), 1);
    const ScopeExit restore([&before] { before ? setenv("HOME", before->c_str(), 1) : unsetenv("HOME"); });
    // In the third case the part after "~/" begins with a slash. With a temporary folder /tmp/t it
    // reads "~//tmp/t/x" and has to end up in home/tmp/t/x; joining an absolute path with
    // operator/ would drop the home folder and give /tmp/t/x.
    const struct {
        std::string written;
        fs::path cloud;
    } cases[] = {{"~/Sync/quorvane", home / "Sync" / "quorvane"},
                 {"~", home},
                 // Joined whole, this would be in the temporary folder itself.
                 {"~/" + folder.Path().string() + "/x", home / folder.Path().relative_path() / "x"}};
    for (const auto& [written, cloud] : cases) {
        SCOPED_TRACE(written);
        // A machine that has used a folder takes one that is missing for one that is away.
        Close();
        // The last parts are "quorvane", "home" and "x", so each case gets a data folder of its
        // own and starts as a new machine.
        options.dataDir = folder.Path() / "machines" / cloud.filename();
        fs::create_directories(options.dataDir);
        WriteFile("services.json", Json{{"cloudFolder", written}}.dump());
        Boot();
        StartNewRun();
        EXPECT_TRUE(fs::is_regular_file(cloud / "cloud-save.json"));
        EXPECT_FALSE(fs::exists(options.dataDir / "~"));
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "x"));
}

TEST_F(ServicesTest, ARefusalIsRememberedAndNothingIsRecorded)
{
    WriteFile("services.json", CONSENT_REQUIRED);
    Boot();
    EXPECT_FALSE(game->CanTap("newGameButton"));
    game->Tap("noButton");
    // Longer than the ten seconds between consent checks, so a refusal that still counted as
    // unanswered would bring the question back.
    game->Wait(11s);
    EXPECT_FALSE(AsksForConsent());

    Boot();
    StartNewRun();
    EXPECT_TRUE(RecordedEvents().empty());
}

TEST_F(ServicesTest, EventsAreRecordedFromConsentUntilItIsWithdrawn)
{
    EditSave([](Save& save) { save.statsData.heroLevel = 6; });
    Boot();
    AnswerPrivacyOptions("yesButton");
    StartNewRun();
    Enter(RunInFight({0}, 3));
    // Read while the hero is alive, so the comparison does not depend on what dying does to the
    // saved run.
    const int room = Saved().currentGameData.roomCounter;
    Hero().TakeDamage(1e6f);
    game->Wait(5s);

    const auto events = RecordedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "NewGameLaunch");
    EXPECT_EQ(events[1]["event"], "PlayerDied");
    EXPECT_EQ(events[1]["parameters"]["HeroLevel"], 6);
    EXPECT_EQ(events[1]["parameters"]["CurrentDungeon"], 3);
    EXPECT_EQ(events[1]["parameters"]["CurrentRoom"], room);

    Boot();
    AnswerPrivacyOptions("noButton");
    StartNewRun();
    // The two earlier events stay in the file, and the run started after the withdrawal adds none.
    EXPECT_EQ(RecordedEvents().size(), 2u);
}

TEST_F(ServicesTest, AFailedConsentCheckIsRetriedEveryTenSeconds)
{
    WriteFile("services.json", CONSENT_REQUIRED);
    // A folder in the place of the file makes the check fail. The 11 seconds below cover the check
    // at the start and one retry, hence two messages.
    fs::create_directory(options.dataDir / "consent.json");
    Boot();
    game->Wait(11s);
    EXPECT_THAT(log, ::testing::Contains(HasSubstr("consent.json")).Times(2));

    fs::remove(options.dataDir / "consent.json");
    // 11 + 7 = 18 seconds is still short of the second retry at about 20, so the question may not
    // show yet although the obstacle is gone; two more seconds reach it.
    game->Wait(7s);
    EXPECT_FALSE(AsksForConsent());
    game->Wait(2s);
    game->Tap("yesButton");
    StartNewRun();
    EXPECT_EQ(RecordedEvents().size(), 1u);
}

TEST_F(ServicesTest, AnAnswerThatCannotBeStoredIsLoggedAndAskedForAgainAtTheNextStart)
{
    WriteFile("services.json", CONSENT_REQUIRED);
    RefuseWritesOf(options.dataDir / "consent.json");
    Boot();
    game->Tap("yesButton");
    EXPECT_TRUE(Logged("cannot open"));
    // This answer came from the question at the start. The message that names the privacy options
    // belongs to the answer given through the settings below.
    EXPECT_FALSE(Logged("privacy options"));
    AnswerPrivacyOptions("noButton");
    EXPECT_TRUE(Logged("Error showing privacy options form with error: cannot open"));
    game->Wait(11s);
    StartNewRun();
    EXPECT_TRUE(RecordedEvents().empty());

    Boot();
    EXPECT_TRUE(AsksForConsent());
    AcceptWritesOf(options.dataDir / "consent.json");
}

TEST_F(ServicesTest, AFailureThatNobodyAwaitsIsWrittenToTheCrashReportsOnce)
{
    Boot();
    // The task is suspended once before it throws, so the exception arises in a later frame, when
    // the caller that dropped the task has long moved on.
    const auto fail = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("the carpet tore");
    };
    fail();
    fail();
    expectedFailures = 2;
    game->Wait(100ms);
    const std::string reports = ReadFile("crash-reports.log");
    EXPECT_THAT(reports, EndsWith("fatal: the carpet tore\n"));
    // Two equal failures, one line: the repetition is not written again.
    EXPECT_EQ(std::ranges::count(reports, '\n'), 1);
}

TEST_F(ServicesTest, AReportGoesOnlyIntoAPlainFileOfTheDataFolderAndHoldsNothingUp)
{
    const fs::path outside = folder.Path() / "outside";
    // A list leaves its pipes where they are when another is added, so a WatchedPipe never has to
    // be moved.
    std::list<WatchedPipe> pipes;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> put;
    } cases[] = {
        {"a link", [&](const fs::path& file) { fs::create_symlink(outside, file); }},
        {"a dangling link", [&](const fs::path& file) { fs::create_symlink(folder.Path() / "nowhere", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
        {"a pipe", [&](const fs::path& file) { pipes.emplace_back(file); }},
        {"a folder that cannot be moved", [](const fs::path& file) { PinFolder(file); }},
    };
    const auto fail = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("the carpet tore");
    };
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        Close();
        options.dataDir = folder.Path() / what;
        fs::create_directory(options.dataDir);
        std::ofstream(outside) << "not a report\n";
        // Consent is already stored, so the new run is recorded without a question being answered
        // first.
        WriteFile("consent.json", R"({"consent": true})");
        for (const char* file : {"crash-reports.log", "analytics.jsonl"})
            put(options.dataDir / file);
        Boot();
        log.clear();
        fail();
        ++expectedFailures;
        game->Wait(100ms);
        StartNewRun();

        EXPECT_EQ(ReadFile("../outside"), "not a report\n");
        EXPECT_FALSE(fs::exists(folder.Path() / "nowhere"));
        // A pinned folder can be neither written to nor moved aside, so both files are given up
        // with a message and there is nothing to read back.
        if (std::string_view(what).ends_with("cannot be moved")) {
            EXPECT_TRUE(Logged("Unable to append to " + (options.dataDir / "crash-reports.log").string()));
            EXPECT_TRUE(Logged("Unable to append to " + (options.dataDir / "analytics.jsonl").string()));
            UnpinFolder(options.dataDir / "crash-reports.log");
            UnpinFolder(options.dataDir / "analytics.jsonl");
            continue;
        }
        EXPECT_THAT(ReadFile("crash-reports.log"), EndsWith("fatal: the carpet tore\n"));
        const auto events = RecordedEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["event"], "NewGameLaunch");
        // What stood in the way is kept under a new name. symlink_status looks at the link itself;
        // following it would make the moved dangling link seem absent.
        for (const char* file : {"crash-reports.log", "analytics.jsonl"})
            EXPECT_TRUE(fs::exists(fs::symlink_status(options.dataDir / (file + std::string(".damaged-1"))))) << file;
    }
    // Opening a pipe for writing normally blocks until somebody reads from it, which would have
    // frozen the game.
    for (WatchedPipe& pipe : pipes)
        EXPECT_FALSE(pipe.WasWaitedFor());
}

TEST_F(ServicesTest, LinksOpenAndShareHandsOverTheDownloadLink)
{
    WriteFile("services.json", LINKS);
    Boot();
    game->Tap("rateUsButton");
    game->Tap("communityButton");
    EXPECT_THAT(game->GetShell().links, ElementsAre("https://example.org/store", "http://example.org/chat"));
    EXPECT_FALSE(Saved().miscData.hasClickedOnRateUs);

    // The second tap on the share button must not hand the text over again, as the single entry
    // expected below shows.
    for (const char* name : {"settingsButton", "shareButton", "shareButton"})
        game->Tap(name);
    EXPECT_THAT(game->GetShell().sharedTexts, ElementsAre(EndsWith("\nhttps://example.org/get")));
    EXPECT_TRUE(game->Shows("Copied to the clipboard."));
}

TEST_F(ServicesTest, ARatingIsAskedForAfterADeathAndTenMinutesThenEveryTwoHoursUntilGiven)
{
    WriteFile("services.json", LINKS);
    Boot();
    const auto offersAfter = [this](int deaths, int seconds) {
        Saved().statsData.nbDeath = deaths;
        Saved().timeData.timePlayed = seconds;
        return OffersRatingOnReturnToTitle();
    };
    EXPECT_FALSE(offersAfter(0, 600));
    EXPECT_FALSE(offersAfter(1, 599));
    ASSERT_TRUE(offersAfter(1, 600));
    game->Tap("noButton");
    // The two hours count from the offer at 600 seconds and must be exceeded: 600 + 7200 = 7800 is
    // not enough, 7801 is. The first limit of 600 is itself enough.
    EXPECT_FALSE(offersAfter(1, 7800));
    ASSERT_TRUE(offersAfter(1, 7801));
    game->Tap("yesButton");
    EXPECT_THAT(game->GetShell().links, ElementsAre("https://example.org/store"));

    Boot();
    EXPECT_FALSE(offersAfter(1, 100'000));
}

} // namespace
} // namespace qv
