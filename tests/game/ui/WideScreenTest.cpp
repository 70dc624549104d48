/*
 * Checks that windows wider than the canvas are filled at their sides and that nothing parked off
 * the canvas shows there. The first test needs no game: it fits a scene to window sizes and
 * compares canvas, margins and pixel areas with worked numbers. The others run the game at tablet
 * sizes, one looking for black columns at the edges of screenshots, the other walking through the
 * objects of closed panels.
 */
#include "engine/draw/Drawable.h"
#include "engine/scene/Scene.h"
#include "game/dungeon/RoomTypes.h"
#include "game/ui/common/SlidingPanel.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Viewport.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// The tablet shapes, which are wider than the canvas.
constexpr std::array TABLETS{Vec2(1200, 1600), Vec2(1536, 2048)};

TEST(WideScreen, TheCanvasKeepsItsShapeAndAWiderWindowShowsMoreAtItsSides)
{
    struct Case {
        Vec2 window;
        float canvasHeight;
        /// In canvas units.
        float margin;
        /// In pixels.
        Rect canvasArea;
        Rect shown;
    };
    // For 1200 by 1600 the canvas of 1080 by 1920 is scaled by 1600 / 1920, which makes it 900
    // pixels wide and leaves 150 on each side, or 180 canvas units. At 1920 by 1080 the margins
    // stop at 180 units: 1440 units at a scale of 0.5625 are 810 pixels, from 555 to 1365, with
    // bars beyond.
    const std::array cases{
        Case{{1080, 1920}, 1920, 0, {{0, 0}, {1080, 1920}}, {{0, 0}, {1080, 1920}}},
        Case{{405, 720}, 1920, 0, {{0, 0}, {405, 720}}, {{0, 0}, {405, 720}}},
        Case{{1080, 2400}, 2400, 0, {{0, 0}, {1080, 2400}}, {{0, 0}, {1080, 2400}}},
        Case{{1200, 1600}, 1920, 180, {{150, 0}, {1050, 1600}}, {{0, 0}, {1200, 1600}}},
        Case{{1536, 2048}, 1920, 180, {{192, 0}, {1344, 2048}}, {{0, 0}, {1536, 2048}}},
        // Beyond the widest screen and the tallest canvas, bars.
        Case{{1920, 1080}, 1920, 180, {{656, 0}, {1264, 1080}}, {{555, 0}, {1365, 1080}}},
        Case{{1080, 2700}, 2400, 0, {{0, 150}, {1080, 2550}}, {{0, 150}, {1080, 2550}}},
    };
    Scene scene;
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.window));
        // Has to come first in each pass, because CanvasSize and ScreenSize, read below, follow
        // from the window fitted last.
        scene.FitWindow(each.window);
        EXPECT_EQ(CanvasSize(), Vec2(CANVAS_WIDTH, each.canvasHeight));
        EXPECT_EQ(scene.ScreenRect(), Rect({-each.margin, 0}, {CANVAS_WIDTH + each.margin, each.canvasHeight}));

        const Viewport viewport(CanvasSize(), each.window, ScreenSize().x);
        EXPECT_EQ(viewport.area, each.canvasArea);
        EXPECT_EQ(viewport.shown, each.shown);
        // A point of the canvas lands on the same pixel whatever is shown beside it.
        EXPECT_EQ(viewport.toPixels * Vec2(0, CanvasSize().y), each.canvasArea.min);
    }
}

class WideScreenTest : public GameTest {
protected:
    /// The share of the screen's height that is black at its outermost columns, at the worse side.
    float BlackAtTheSides()
    {
        // Each call writes to the same file in the test's folder, so only the latest picture is
        // kept.
        const std::filesystem::path file = folder.Path() / "screen.png";
        game->Shot(file);
        const Bitmap picture = Bitmap::Load(file);
        const auto blackShare = [&picture](int column) {
            int black = 0;
            for (int row = 0; row < picture.size.y; ++row) {
                const Pixel& pixel = picture.At(column, row);
                // The sum of the channels decides, which lets nearly black pixels count: (1, 2, 2)
                // gives 5 and is black, (2, 2, 2) gives 6 and is not.
                black += pixel.r + pixel.g + pixel.b < 6;
            }
            return static_cast<float>(black) / static_cast<float>(picture.size.y);
        };
        // The larger share counts, so one filled side cannot make up for a black one.
        return std::max(blackShare(0), blackShare(picture.size.x - 1));
    }

    // Some dark pixels are allowed: in a column of 1600 rows, 79 black ones pass and 80 do not.
    void ExpectFilledToTheSides(const std::string& where) { EXPECT_LT(BlackAtTheSides(), 0.05f) << where; }
};

TEST_F(WideScreenTest, EveryScreenReachesTheSidesOfATablet)
{
    for (const Vec2 size : TABLETS) {
        SCOPED_TRACE(::testing::PrintToString(size));
        options.size = size;
        Boot();
        ExpectFilledToTheSides("title");
        // Each menu is left by its back button, so the next one, and the new game after them, is
        // again tapped from the title.
        for (const std::string menu : {"skillsButton", "collectionButton", "settingsButton"}) {
            game->Tap(menu);
            game->Wait(500ms);
            ExpectFilledToTheSides(menu);
            game->Tap("backButton");
            game->Wait(500ms);
        }
        game->Tap("newGameButton");
        game->Wait(500ms);
        ExpectFilledToTheSides("skins");

        Enter(RunInFight({0, 1}));
        ExpectFilledToTheSides("fight");
        game->Tap("pauseButton");
        game->Wait(300ms);
        ExpectFilledToTheSides("pause");

        Enter(RunInRoom(RoomTypes::SHOP));
        ExpectFilledToTheSides("shop");
    }
}

TEST_F(WideScreenTest, WhatWaitsOffTheCanvasStaysOutOfTheMarginsBesideIt)
{
    options.size = TABLETS.front();
    Enter(RunInRoom(RoomTypes::SHOP));
    const Rect screen = Scene::Current().ScreenRect();
    // A std::function, because the lambda calls itself by name. Children are visited before the
    // object's own check, so one that draws nothing still has its children looked at.
    const std::function<void(const Object&)> expectOutOfSight = [&](const Object& object) {
        for (const Object* child : object.Children())
            if (child->IsActiveInHierarchy())
                expectOutOfSight(*child);
        if (!object.Get<Drawable>())
            return;
        const Rect seen = object.WorldRect().Intersection(screen);
        // Touching the edge is allowed: an overlap of up to one unit in either direction does not
        // count as seen.
        EXPECT_TRUE(seen.Size().x <= 1 || seen.Size().y <= 1) << object.name << " under " << object.Parent()->name;
    };
    int parked = 0;
    // The count stands last in the condition, so it goes up only for panels that are active and
    // closed, and it never makes the condition false.
    for (const SlidingPanel* panel : FindAll<SlidingPanel>())
        if (panel->IsActiveInHierarchy() && !panel->IsOpen() && ++parked)
            expectOutOfSight(panel->Owner());
    // Without at least four panels looked at, the walk above could pass by finding nothing to
    // check.
    EXPECT_GT(parked, 3);
}

} // namespace
} // namespace qv
