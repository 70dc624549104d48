/*
 * Drives the title menu and the screens behind it as a player would, with taps and drags, then
 * compares what is shown with the save, the catalogs and the shell's records. The fixture's
 * helpers start the game, tap and wait, so that a test reads a screen after it has changed. A save
 * edit or a system language that the start must see is set before Boot or Open. Where a test is
 * about remembering, it calls Boot a second time and reads the same things again.
 */
#include "engine/draw/Text.h"
#include "game/abilities/Powers.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/ui/screens/AchievementController.h"
#include "game/ui/screens/AchievementsScreenController.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "game/ui/screens/ItemShowcaseScreen.h"
#include "game/ui/screens/StatsScreenController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MenuScreensTest : public GameTest {
protected:
    // Hides nothing of game->Tap but adds 300 ms for the screen to change, so the next tap or
    // check meets the new screen. Tests that need two taps in quick succession call game->Tap
    // themselves.
    void Tap(std::string_view name)
    {
        game->Tap(name);
        game->Wait(300ms);
    }

    // Starts the game anew, so a test edits the save and the options before this call.
    void Open(std::string_view button)
    {
        Boot();
        Tap(button);
    }

    // Cells are taken by their place among the grid's children; at() throws on an index past the
    // last cell instead of tapping something else.
    void TapCell(const Object& grid, int index)
    {
        game->Tap(*grid.Children().at(index));
        game->Wait(300ms);
    }

    /// What the table shows on the same line as that name, to its right.
    std::string ValueBeside(const std::string& name)
    {
        // One snapshot serves both searches, because found points into it.
        const auto labels = game->Texts();
        const auto found = std::ranges::find(labels, name, &HeadlessGame::Label::text);
        if (found == labels.end())
            return "(no line " + name + ")";
        // Labels less than 2 units apart in height count as one line. The first one to the right
        // in the order of Texts() wins, not the nearest, which is enough for a table of two
        // columns.
        for (const HeadlessGame::Label& label : labels)
            if (std::abs(label.position.y - found->position.y) < 2 && label.position.x > found->position.x)
                return label.text;
        return "(no value)";
    }

    void ScrollToTheEnd()
    {
        // Twelve drags of 1300 units, then a second for the list to come to rest before positions
        // are read.
        for (int i = 0; i < 12; ++i)
            game->Drag({540, 200}, {540, 1500});
        game->Wait(1s);
    }
};

// One Boot serves all seven screens, so each is opened from wherever the last backButton led. The
// final check covers the way back from the settings.
TEST_F(MenuScreensTest, EveryScreenHasAWayBackAndNoDebugControls)
{
    Boot();
    for (const char* button : {"skillsButton", "collectionButton", "achievementsButton", "statisticsButton",
                               "showcaseButton", "creditsButton", "settingsButton"}) {
        Tap(button);
        EXPECT_FALSE(game->CanTap("newGameButton")) << button;
        EXPECT_FALSE(game->CanTap("addSkillPointButton"));
        Tap("backButton");
    }
    EXPECT_TRUE(game->CanTap("newGameButton"));
}

TEST_F(MenuScreensTest, AchievementsCatchUpWithTheSaveKeepTheirSecretsAndScrollToTheLast)
{
    EditSave([](Save& save) {
        save.statsData.heroLevel = 50;
        // This flag is set by hand, while heroLevel50 is not: finding it true below shows that the
        // game derived it from the level.
        save.achievementsData.beatLichEasy = true;
    });
    // Opened twice on purpose: the count of rows below would exceed 56 if a second opening added
    // its rows to the first ones.
    Open("achievementsButton");
    Tap("backButton");
    Tap("achievementsButton");
    EXPECT_TRUE(game->Shows("4 / 56"));
    EXPECT_TRUE(Saved().achievementsData.heroLevel50);
    EXPECT_FALSE(game->CanTap("storeButton"));

    const auto rows = FindAll<AchievementController>();
    ASSERT_EQ(rows.size(), 56);
    // The title holds a no-break space, so a plain space here would not match.
    EXPECT_EQ(rows[12]->title->GetText(), "Lich\u00a0I");
    EXPECT_TRUE(rows[12]->checkMark->IsActive());
    EXPECT_EQ(rows[13]->title->GetText(), "Secret achievement");
    EXPECT_FALSE(rows[13]->checkMark->IsActive());

    ScrollToTheEnd();
    EXPECT_TRUE(game->Shows("Know-It-All"));
    EXPECT_EQ(Game().achievementsScreen->GetGamesPlatformIdFromKey("beatNobody"), "none");
}

TEST_F(MenuScreensTest, TheCollectionDescribesOnlyWhatWasFoundAndOneThingAtATime)
{
    EditSave([](Save& save) {
        save.statsData.passiveItemsFoundCatalogIndex = {1};
        save.statsData.enemiesFoundCatalogIndex = {1};
    });
    Open("collectionButton");
    const CollectionScreenController& screen = *Game().collectionScreen;
    // Cell 1 is not among the things found, so tapping it must open no pop-up, and there is
    // nothing to close.
    TapCell(*screen.powersPanel, 1);
    EXPECT_FALSE(game->CanTap("closeButton"));

    TapCell(*screen.powersPanel, 0);
    EXPECT_TRUE(game->Shows("My First Sword"));
    EXPECT_TRUE(game->Shows("Power - "));
    // Taps the place of the tab rather than the tab by name: the open pop-up has to keep the tap
    // from switching grids, so the powers stay in view.
    game->Tap(screen.tabEnemiesBG->WorldPosition());
    EXPECT_TRUE(screen.powersPanel->IsActive());
    Tap("closeButton");

    Tap("passive-items-tab");
    TapCell(*screen.passiveItemsPanel, 1);
    EXPECT_TRUE(game->Shows("Leek"));
    Tap("closeButton");
    Tap("enemies-tab");
    TapCell(*screen.enemiesPanel, 1);
    EXPECT_EQ(screen.elemType->GetText(), "Enemy");
    EXPECT_EQ(screen.elemName->GetText(), "Bat");
}

TEST_F(MenuScreensTest, ReopeningTheCollectionReplacesItsCells)
{
    Open("collectionButton");
    Tap("backButton");
    // Changed between two openings without a restart, so the second opening has to read the save
    // again. Cells left from the first would make the grid larger than the catalog.
    Saved().statsData.unlockedPowers = {"SupremePower"};
    Tap("collectionButton");

    const CollectionScreenController& screen = *Game().collectionScreen;
    EXPECT_EQ(screen.powersPanel->Children().size(), Powers::catalog.size());
    Tap("scrolls-tab");
    // Indices start at 0, so this is the last of the unlockable powers.
    TapCell(*screen.unlockScrolllsPanel, Powers::CountUnlockable() - 1);
    EXPECT_EQ(screen.elemType->GetText(), "Unlock scroll");
    EXPECT_EQ(screen.elemName->GetText(), "Supreme Power");
}

TEST_F(MenuScreensTest, StatisticsShowTheRecordsAndAResetNeedsConfirming)
{
    EditSave([](Save& save) {
        save.statsData.nbDeath = 7;
        save.statsData.maxRoomReached = 305;
        // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the fraction is dropped, not
        // rounded, which gives 01:02:05.
        save.statsData.bestTimeForWin = 3725.9f;
        // Three achievements out of 56 make 5.36 percent, shown as 5%.
        save.achievementsData.multiKill2 = save.achievementsData.multiKill3 = save.achievementsData.multiKill4 = true;
        save.currentGameData = RunInFight({0});
    });
    Open("statisticsButton");
    const Text& statsText = *Game().StatsScreen->Get<StatsScreenController>()->statsText;
    for (const char* line : {"Deaths : 7<br>", "Furthest level : 4 - 5<br>", "05<br><br>Enemies", "5% (3 / 56)"})
        EXPECT_THAT(statsText.GetText(), HasSubstr(line));
    const std::vector<std::pair<std::string, std::string>> lines{
        {"Deaths", "7"}, {"Furthest level", "4 - 5"}, {"Best time", "01:02:05"}, {"Achievements", "5% (3 / 56)"}};
    // The same figures are checked twice, in the text of statsText and in the labels laid out as a
    // table, since one could change without the other.
    for (const auto& [name, value] : lines)
        EXPECT_EQ(ValueBeside(name), value) << name;

    Tap("resetButton");
    Tap("noButton");
    EXPECT_THAT(statsText.GetText(), HasSubstr("Deaths : 7"));
    EXPECT_EQ(ValueBeside("Deaths"), "7");
    Tap("resetButton");
    Tap("yesButton");
    EXPECT_EQ(ValueBeside("Deaths"), "0");
    EXPECT_EQ(ValueBeside("Best time"), "No win yet");
    EXPECT_THAT(statsText.GetText(), HasSubstr("Best time : No win yet"));

    // A new start shows that the reset reached the stored save, the run in progress included.
    Boot();
    EXPECT_EQ(Saved().statsData.nbDeath, 0);
    EXPECT_FALSE(Saved().currentGameData.exist);
}

TEST_F(MenuScreensTest, TheCreditsScrollToTheirEndAndOnlyATapOpensALink)
{
    Open("creditsButton");
    ScrollToTheEnd();
    // The drags pass over the lines of the credits, and none of them may count as a tap on a link.
    EXPECT_TRUE(game->GetShell().links.empty());

    const auto labels = game->Texts();
    const auto last = std::ranges::find(labels, "MuseScore General SoundFont", &HeadlessGame::Label::text);
    ASSERT_NE(last, labels.end());
    game->Tap(last->position);
    EXPECT_THAT(game->GetShell().links, ElementsAre("https://musescore.org/"));
}

TEST_F(MenuScreensTest, TheShowcaseKeepsItsRowsEvenlySpaced)
{
    Open("showcaseButton");
    game->Wait(20s);
    const auto lines = Game().itemShowcaseScreen->linesContainer->Children();
    ASSERT_EQ(lines.size(), 11);
    for (const Object* line : lines) {
        std::vector<float> places;
        // The background is a child of the line too, but not a cell. The cells are sorted by place
        // because their order among the children need not be their order on the screen.
        for (const Object* cell : line->Children())
            if (cell->name != "BG")
                places.push_back(cell->position.x);
        std::ranges::sort(places);
        // Measured from the middle, 540 is half of a canvas 1080 wide, so the row reaches past
        // both sides and leaves no gap there.
        EXPECT_LT(places.front(), -540);
        EXPECT_GT(places.back(), 540);
        // Every later gap is held against the first one, to within a unit.
        for (size_t i = 2; i < places.size(); ++i)
            EXPECT_NEAR(places[i] - places[i - 1], places[1] - places[0], 1);
    }
}

TEST_F(MenuScreensTest, SwitchesActAtOnceAndAreRemembered)
{
    Open("settingsButton");
    const bool stopwatch = Saved().settingsData.showStopwatch;
    for (const char* toggle : {"musicsToggle", "soundEffectsToggle", "stopwatchToggle"})
        Tap(toggle);
    // The first pass reads the running game, the second a restarted one, which has only the save
    // to go by. The stopwatch is compared with the opposite of its first setting, so its default
    // does not matter.
    for (const bool restarted : {false, true}) {
        if (restarted)
            Boot();
        EXPECT_TRUE(Game().audioManager->titleMusic->IsMuted());
        EXPECT_TRUE(Game().audioManager->buttonClickGO->IsMuted());
        EXPECT_EQ(Game().speedrunTimeContainer->IsActive(), !stopwatch);
    }
}

TEST_F(MenuScreensTest, ALanguageShowsAtOnceEverywhereAndOutlastsTheSystemsChoice)
{
    options.languages = {"fr"};
    // The achievements are first shown in French, so that the later visit proves that their rows
    // follow the change of language.
    Open("achievementsButton");
    Tap("backButton");
    Tap("settingsButton");
    EXPECT_EQ(Saved().settingsData.language, Languages::FR);

    Tap("languageDE");
    EXPECT_TRUE(game->Shows("Sprache"));
    Tap("backButton");
    EXPECT_TRUE(game->Shows("Neues Spiel"));
    Tap("achievementsButton");
    EXPECT_TRUE(game->Shows("Oger\u00a0I"));

    // The system still asks for French here; the choice in the save has to win.
    Boot();
    EXPECT_TRUE(game->Shows("Neues Spiel"));
}

TEST_F(MenuScreensTest, TwoQuickTapsShareOnceAndSaySo)
{
    Open("settingsButton");
    // No wait between these two taps: the second must be ignored. After the second of waiting
    // below, a tap shares again.
    game->Tap("shareButton");
    game->Tap("shareButton");
    EXPECT_THAT(game->GetShell().sharedTexts, ElementsAre(Locale::GetString("download-quorvane")));
    EXPECT_TRUE(game->Shows("Copied to the clipboard."));

    game->Wait(1s);
    game->Tap("shareButton");
    EXPECT_EQ(game->GetShell().sharedTexts.size(), 2);
}

} // namespace
} // namespace qv
