/*
 * Drives the skill screen through simulated taps and drags: a save is edited, the game boots on
 * it, and the fixture's helpers open the chart, its popup and the purchase behind it. Results are
 * read from two places, the saved data for points and levels and the live SkillTreeController for
 * the popup and the chart's position. World y grows upwards, so pulling the chart down to reach
 * higher skills makes its own y more negative.
 */
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/abilities/skills/SkillController.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/ui/common/SlidingPanel.h"
#include "support/GameTest.h"

namespace qv {
namespace {

// Finger positions near the left edge, 1200 apart, so a Pull of 1200 from HIGH ends exactly on
// LOW.
constexpr Vec2 LOW{60, 200};
constexpr Vec2 HIGH{60, 1400};

class SkillTreeTest : public GameTest {
protected:
    // Boots anew on each call, so a test may loop over it. It overwrites the points but merely
    // adds the learned skills: levels from an earlier round stay in the save unless the test
    // resets it.
    void OpenTree(int points, const std::vector<std::string>& learned = {})
    {
        EditSave([&](Save& save) {
            save.statsData.skillPoints = points;
            for (const std::string& key : learned)
                save.SetSkillLevel(key, 1);
        });
        Boot();
        game->Tap("skillsButton");
        game->Wait(100ms);
    }

    void Inspect(std::string_view key)
    {
        game->Tap(key);
        game->Wait(300ms);
    }

    // Needs the skill on screen and no popup open. The last wait lets the popup leave, since the
    // chart does not scroll while it is open.
    void Learn(std::string_view key)
    {
        Inspect(key);
        game->Tap("acquireButton");
        game->Wait(300ms);
    }

    /// Drags the chart down and rests the finger before lifting it, so that nothing glides.
    void Pull(float distance)
    {
        const Vec2 end = HIGH - Vec2(0, distance);
        game->Press(HIGH);
        game->Move(end);
        game->Wait(1s);
        game->Release(end);
    }

    SkillTreeController& Tree() const { return *Game().skillTreeController; }
    const Object& Window() const { return *Tree().skillTreeRT->Parent(); }
    Rect Node(std::string_view key) const { return Tree().skillTreeRT->Find(key).WorldRect(); }
    float Height() const { return Tree().skillTreeRT->position.y; }
};

TEST_F(SkillTreeTest, ALevelEarnsAPointWhoseSkillActsInTheNextRun)
{
    EditSave([](Save& save) {
        // At 99 XP the single fight is enough to earn a point, and with gridPowerSlot3 learned
        // damage1 is open to buy.
        save.statsData.heroXP = 99;
        save.skillsData.gridPowerSlot3 = 1;
    });
    Enter(RunInFight({0}));
    WinFight();
    Game().GameOver(false);
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("noDoubleXPButton"); }));
    game->Wait(1s);
    game->Tap("noDoubleXPButton");
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("quitButton"); }));
    game->Wait(1s);
    game->Tap("quitButton");
    game->Wait(100ms);
    EXPECT_TRUE(Game().skillPointsAvailableIndicator->IsActive());

    game->Tap("skillsButton");
    game->Wait(100ms);
    Learn("damage1");
    game->Tap("backButton");
    EXPECT_FALSE(Game().skillPointsAvailableIndicator->IsActive());

    Boot();
    EXPECT_EQ(Saved().statsData.skillPoints, 0);
    StartNewRun();
    EXPECT_EQ(Hero().damage, 10);
}

TEST_F(SkillTreeTest, ASecondPressWhileThePopupLeavesSpendsNothing)
{
    for (const int points : {1, 2}) {
        OpenTree(points, {"randomPowerStart"});
        // The save is not reset between rounds, so the second needs a skill the first has not
        // bought. With one point a repeated purchase would find none left; with two it could be
        // paid for.
        Inspect(points == 1 ? "gridPowerSlot3" : "powerInStartingRoom");
        game->Tap("acquireButton");
        // Presses the same spot without a wait, while the popup is still leaving, then calls the
        // handler directly to go past the button.
        game->Tap(Tree().acquireButton->Owner().WorldPosition());
        Tree().AcquireSkill();
        EXPECT_EQ(Saved().statsData.skillPoints, points - 1);
    }
}

TEST_F(SkillTreeTest, ThePopupSaysWhyASkillCannotBeLearned)
{
    struct Case {
        int points;
        const char* key;
        const char* label;
        bool learnable;
    };
    // The first entry alone names Case: the list takes its element type from it, and the bare
    // braces convert to that.
    for (const auto& [points, key, label, learnable] : {Case{1, "damage1", "Learn", true},
                                                        {0, "damage1", "Not enough points", false},
                                                        {1, "gridPowerSlot3", "Learned", false},
                                                        {1, "health1", "Locked", false}}) {
        SCOPED_TRACE(label);
        OpenTree(points, {"gridPowerSlot3"});
        Inspect(key);
        EXPECT_EQ(Tree().acquireButton->Owner().GetInChildren<Text>()->GetText(), label);
        game->Tap(Tree().acquireButton->Owner().WorldPosition());
        // The bool counts as 0 or 1: from one point, Learn leaves 1 - 1 = 0 and Locked leaves 1 -
        // 0 = 1.
        EXPECT_EQ(Saved().statsData.skillPoints, points - learnable);
        // Without the reset, damage1 bought in the first case would read Learned in the second.
        EditSave([](Save& save) { save.Reset(); });
    }
}

TEST_F(SkillTreeTest, EverySkillCanBeReachedAndLearnedOnShortAndTallScreens)
{
    for (const float height : {1920, 2400}) {
        SCOPED_TRACE(height);
        options.size.y = height;
        EditSave([](Save& save) { save.Reset(); });
        OpenTree(52);
        // A single pass has to do, so the list must bring a skill after those that unlock it; a
        // locked one would stay at level 0. The achievement is checked before each purchase, so it
        // may not arrive ahead of the last.
        for (const SkillController* skill : FindAll<SkillController>()) {
            EXPECT_FALSE(Saved().achievementsData.aquireAllSkills);
            // Brings a skill from above the drag's starting height into reach: from y 1600, a pull
            // of 1000 puts it at 600 unless the chart meets its limit first.
            if (skill->Owner().WorldPosition().y > 1400)
                Pull(1000);
            Learn(skill->skillLevelKey);
        }

        Boot();
        SkillsData::ForEachField(Saved().skillsData,
                                 [](std::string_view key, int level) { EXPECT_EQ(level, 1) << key; });
        EXPECT_EQ(Saved().statsData.skillPoints, 0);
        EXPECT_THAT(Saved().statsData.unlockedPowers, ::testing::ElementsAre("SupremePower"));
        EXPECT_TRUE(Saved().achievementsData.aquireSupremePower);
        EXPECT_TRUE(Saved().achievementsData.aquireAllSkills);
    }
}

TEST_F(SkillTreeTest, TheChartFollowsTheFingerWithinItsLimitsUnlessThePopupIsOpen)
{
    OpenTree(0);
    game->Drag(LOW, HIGH);
    EXPECT_EQ(Height(), 0);

    Inspect("damage1");
    Pull(500);
    EXPECT_EQ(Height(), 0);
    game->Tap("closeButton");
    game->Wait(300ms);

    Pull(500);
    game->Wait(1s);
    EXPECT_EQ(Height(), -500);

    game->Drag(Tree().skillTreeRT->Find("defense1").WorldPosition(), LOW);
    EXPECT_LT(Height(), -500);
    EXPECT_FALSE(Tree().skillPopup->IsOpen()) << "a drag that starts on a skill is no tap";

    // Six pulls ask for 7200, more than the range of 6400, so the chart has to stop at its limit.
    for (int i = 0; i < 6; ++i)
        Pull(1200);
    EXPECT_EQ(Height(), -6400);
}

TEST_F(SkillTreeTest, TheChartFadesAtItsEdgesAndKeepsItsEndsInFullViewAndClearOfThePoints)
{
    for (const float height : {1920, 2400}) {
        SCOPED_TRACE(height);
        options.size.y = height;
        OpenTree(0);
        const Rect window = Window().WorldRect();
        const Rect points = Tree().availableSkillPointsText->Owner().Parent()->WorldRect();
        // Each fade lies over the chart along one edge of its window, across the whole width.
        const Rect top = Window().Find("topFade").WorldRect();
        const Rect bottom = Window().Find("bottomFade").WorldRect();
        const auto& layers = Window().Children();
        EXPECT_GT(std::ranges::find(layers, &Window().Find("topFade")),
                  std::ranges::find(layers, Tree().skillTreeRT.Get()));
        EXPECT_EQ(top.max.y, window.max.y);
        EXPECT_EQ(bottom.min.y, window.min.y);
        EXPECT_TRUE(top.min.x <= window.min.x && top.max.x >= window.max.x);
        const Rect clear{{window.min.x, bottom.max.y}, {window.max.x, top.min.y}};

        const auto expectInFullView = [&](std::string_view key) {
            const Rect node = Node(key);
            EXPECT_TRUE(clear.Contains(node.min) && clear.Contains(node.max)) << key;
            for (const SkillController* skill : FindAll<SkillController>()) {
                // Clipped to the window first: a node scrolled out of sight has no positive size
                // left, and may then share the panel's place.
                const Rect shown = skill->Owner().WorldRect().Intersection(window);
                if (shown.Size().x > 0 && shown.Size().y > 0) {
                    EXPECT_FALSE(shown.Intersects(points)) << skill->skillLevelKey << " under the points";
                }
            }
        };
        expectInFullView("randomPowerStart");
        for (int i = 0; i < 6; ++i)
            Pull(1200);
        ASSERT_EQ(Height(), -SkillTreeController::SCROLL_RANGE);
        expectInFullView("supremeSkill");
    }
}

TEST_F(SkillTreeTest, AFlingGlidesOnUntilTheNextTouch)
{
    OpenTree(0);
    // The release comes in the frame of the last move.
    game->Press(HIGH);
    game->Move(HIGH - Vec2(0, 100));
    game->GetEngine().input.Move(HIGH - Vec2(0, 200));
    game->Release(HIGH - Vec2(0, 200));
    game->Wait(100ms);
    // The finger covered 200, so at least 50 of this is glide.
    EXPECT_LT(Height(), -250);

    game->Press(HIGH);
    const float caught = Height();
    game->Wait(500ms);
    EXPECT_EQ(Height(), caught);
}

} // namespace
} // namespace qv
