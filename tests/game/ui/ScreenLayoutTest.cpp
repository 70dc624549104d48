/*
 * Plays the game through taps and waits, then checks how its screens are laid out: the looks of
 * plate buttons, the pictures of killed enemies, and the item panel against the pause button and
 * the counters. Tests start either from the title with Boot or inside a prepared run with Enter,
 * and go on to read the live objects of the scene. Sizes and overlaps come from world rectangles.
 * The strength of a button comes from the list of drawn items, since what its parents add shows
 * only there.
 */
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "game/ui/screens/SkinScreenController.h"
#include "scene/kit/Widgets.h"
#include "support/DrawnItem.h"
#include "support/GameTest.h"

namespace qv {
namespace {

// Catalog indexes of enemies, in the form that both RunInFight and the list of killed enemies
// take.
constexpr int SLIME = 0;
constexpr int BAT = 1;
constexpr int CYCLOPS = 5;
constexpr int RED_DRAGON = 38;

class ScreenLayoutTest : public GameTest {
protected:
    /// What tells a player the state of a plate button at a glance.
    struct Look {
        std::string plate;
        bool ringed;
        float contentAlpha;
        bool operator==(const Look&) const = default;
    };

    // Reads the state from three places: the sprite on the button's face, the face's ring child,
    // and the alpha of the object that holds the label. That alpha is the label's own, so fading
    // applied higher up does not show in it.
    static Look LookOf(const Button& button)
    {
        const Object& face = *button.face;
        return {face.Get<Image>()->sprite.Name(), face.Find("ring").IsActive(), LabelOf(button).Owner().alpha};
    }

    // Searches only what can be tapped at this moment. A missing name is recorded as a failure but
    // does not stop the test, so the empty rectangle that comes back cannot let an overlap check
    // pass unnoticed.
    Rect TappableRect(std::string_view name)
    {
        for (const HeadlessGame::Tappable& tappable : game->Objects())
            if (tappable.object->name == name)
                return tappable.object->WorldRect();
        ADD_FAILURE() << name << " cannot be tapped";
        return {};
    }
};

TEST_F(ScreenLayoutTest, DisabledSelectedAndAvailableButtonsLookApart)
{
    Boot();
    const Look disabled = LookOf(*Game().continueButton);
    const Look available = LookOf(*Game().titleButtons->Find("newGameButton").Get<Button>());
    EXPECT_EQ(disabled.plate, "ui/buttonGrey");
    EXPECT_LT(disabled.contentAlpha, 1);
    EXPECT_FALSE(available.ringed);
    // Tapping the disabled button must do nothing: the title is still up a full second later.
    game->Tap("continueButton");
    game->Wait(1s);
    EXPECT_TRUE(Game().TitleScreen->IsActive());

    game->Tap("newGameButton");
    game->Wait(500ms);
    const Button& easy = *Game().skinScreen->easyModeCG->Get<Button>();
    const Button& normal = *Game().skinScreen->normalModeCG->Get<Button>();
    // The whole button, its plate as its words, comes out at that strength.
    const auto drawnAlpha = [this](const Button& button) {
        // Dividing the drawn alpha by the component's own leaves the factor that its parents put
        // on it: a plate of alpha 1 that is drawn at 0.5 gives 0.5. Plate and words must give the
        // same factor, or the button would fade unevenly.
        const DrawList& list = game->GetEngine().Draw();
        const Image& plate = *button.face->Get<Image>();
        const DrawItem* drawn = DrawnItemOf(list, plate);
        const DrawItem* words = DrawnItemOf(list, LabelOf(button));
        EXPECT_TRUE(drawn && words) << button.Owner().name;
        // The expectation above does not leave the lambda, so the null items have to be kept from
        // the lines below. A strength of 0 also fails the caller's comparison, which wants 0.5 or
        // 1.
        if (!drawn || !words)
            return 0.0f;
        EXPECT_FLOAT_EQ(words->color.a / LabelOf(button).color.a, drawn->color.a / plate.color.a);
        return drawn->color.a / plate.color.a;
    };
    EXPECT_EQ(drawnAlpha(easy), 0.5f) << "normal is chosen at first";
    EXPECT_EQ(drawnAlpha(normal), 1);
    // Each button is chosen after the other had been, and easy comes last, which the check of the
    // difficulty after the loop relies on.
    for (const bool chooseEasy : {true, false, true}) {
        game->Tap(chooseEasy ? "easyModeCG" : "normalModeCG");
        // The strengths below are compared exactly, so any fading must have ended within this
        // wait.
        game->Wait(300ms);
        const Look chosen = LookOf(chooseEasy ? easy : normal);
        const Look other = LookOf(chooseEasy ? normal : easy);
        EXPECT_TRUE(chosen.ringed);
        EXPECT_FALSE(other.ringed);
        // The difficulty not chosen stays a live button of its own colour, shown at half strength as a whole.
        EXPECT_NE(other.plate, disabled.plate);
        EXPECT_NE(other.plate, chosen.plate);
        // The label's own alpha stays 1 although the button is drawn at 0.5. This sets it apart
        // from a disabled button, whose label alpha is itself below 1.
        EXPECT_EQ(other.contentAlpha, 1);
        EXPECT_NE(chosen, disabled);
        EXPECT_EQ(drawnAlpha(chooseEasy ? easy : normal), 1);
        EXPECT_EQ(drawnAlpha(chooseEasy ? normal : easy), 0.5f);
    }
    EXPECT_EQ(Game().difficultyMode, Constants::DIFFICULTY_EASY);
}

// Each picture is scaled by the enemy's width in the room, so a boss towers over the others; none runs into the
// figures of its row, and an ordinary enemy stays inside it.
TEST_F(ScreenLayoutTest, EveryKilledEnemysPictureKeepsItsSizeInTheRoomAndClearOfTheFigures)
{
    CurrentGameData run = RunInFight({SLIME});
    // Only the slime is really fought. The kills are written into the run beforehand, and giving
    // up leads to the screen that lists them.
    run.enemiesKilledCatalogIndex = {SLIME, BAT, CYCLOPS, RED_DRAGON};
    Enter(run);
    game->Tap("pauseButton");
    game->Tap("pauseSettingButton");
    game->Wait(300ms);
    game->Tap("giveUpButton");
    // The button becoming tappable is the sign that the game over screen is ready to be measured.
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("noDoubleXPButton"); }));

    const auto rows = Game().gameOverScreen->enemiesKilledList->Children();
    ASSERT_EQ(rows.size(), 4);
    float smallest = 0;
    float largest = 0;
    for (const Object* row : rows) {
        const Rect own = row->WorldRect();
        const Object& box = row->Find("picture");
        const Sprite sprite = box.Get<Image>()->sprite;
        SCOPED_TRACE(sprite.Name());
        // The scale has the sprite's width in the room on both axes, so the box is scaled evenly
        // whatever the shape of the sprite.
        EXPECT_EQ(box.scale, Vec2(sprite.WorldSize().x));
        // The picture keeps its shape inside its box.
        const Vec2 fit = box.WorldRect().Size() / sprite.Size();
        // The smaller ratio decides the size. A sprite of 100 by 50 in a box of 200 by 200 has the
        // ratios 2 and 4, so it is drawn at 200 by 100 around the middle of the box.
        const Rect drawn = Rect::Centered(box.WorldRect().Center(), sprite.Size() * glm::min(fit.x, fit.y));
        EXPECT_LT(drawn.max.x, row->Find("count").WorldRect().min.x);
        // Sprites two world units wide or more may reach out of their row, but must still end
        // before the count.
        if (sprite.WorldSize().x < 2) {
            EXPECT_TRUE(own.Contains(drawn.min) && own.Contains(drawn.max));
        }
        const float side = glm::max(drawn.Size().x, drawn.Size().y);
        // Zero stands for no picture measured yet; without that case the minimum would stay at 0
        // and the comparison at the end would prove nothing.
        smallest = smallest == 0 ? side : glm::min(smallest, side);
        largest = glm::max(largest, side);
    }
    EXPECT_GT(largest, 2 * smallest);
}

TEST_F(ScreenLayoutTest, TheItemPanelAndItsCloseButtonKeepClearOfThePauseButton)
{
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1200, 1600)}) {
        SCOPED_TRACE(size.y);
        options.size = size;
        // The run is entered anew for each size, after the option has been set, so that the game
        // is laid out for that window.
        Enter(RunInFight({SLIME}));
        WinFight();
        game->Tap("power1");
        game->Wait(500ms);
        ASSERT_TRUE(Game().itemPanel->slider->IsOpen());

        const Rect pause = TappableRect("pauseButton");
        EXPECT_FALSE(TappableRect("closeButton").Intersects(pause));
        EXPECT_FALSE(Game().itemPanel->Owner().Find("panel").WorldRect().Intersects(pause));
        game->Tap("closeButton");
        game->Wait(500ms);
        EXPECT_FALSE(Game().itemPanel->slider->IsOpen());
        // The tap that closed the panel must not have reached the pause button as well.
        EXPECT_FALSE(Game().pauseScreen->IsActive());
    }
}

TEST_F(ScreenLayoutTest, TheItemPanelLeavesTheCountersInViewAndIsNoTallerThanWhatItShows)
{
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1200, 1600)}) {
        SCOPED_TRACE(size.y);
        options.size = size;
        CurrentGameData run = RunInFight({SLIME});
        // Gives the run an item to tap, beside the power.
        run.passiveItemsCatalogIndexes = {1};
        Enter(run);
        WinFight();
        const Object& panel = Game().itemPanel->Owner().Find("panel");
        const Object& description = panel.Find("description");

        // A carried power has its buttons below the description; a carried item has none.
        float heightWithButtons = 0;
        // The order matters: the power goes first and leaves its height as the measure for the
        // item. If 300 units lie below the description with buttons, fewer than 150 may lie there
        // without them.
        for (const char* shown : {"power1", "item1"}) {
            SCOPED_TRACE(shown);
            game->Tap(shown);
            game->Wait(500ms);
            ASSERT_TRUE(Game().itemPanel->slider->IsOpen());
            for (const char* counter : {"goldCounter", "metalCounter", "herbCounter", "fishCounter"})
                EXPECT_FALSE(panel.WorldRect().Intersects(Scene::Current().Canvas().Find(counter).WorldRect()))
                    << counter;
            // Heights grow upwards, so the difference of the two lower edges is the room beneath
            // the text.
            const float belowDescription = description.WorldRect().min.y - panel.WorldRect().min.y;
            if (heightWithButtons == 0)
                heightWithButtons = belowDescription;
            else
                EXPECT_LT(belowDescription, heightWithButtons / 2) << "room kept for buttons that are not there";
            game->Tap("closeButton");
            game->Wait(500ms);
        }
    }
}

} // namespace
} // namespace qv
