/*
 * Opens the game's pop-ups by taps and checks two sides of the shade behind them: that it is
 * drawn, and that it lets taps through to the scene. The first is read from the draw list by
 * ShadedBehind, the second from the state that a tap changes while a pop-up is open. Both tests
 * wait after opening a panel, so that it has slid into place before they go on.
 */
#include "engine/scene/Scene.h"
#include "game/abilities/Powers.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// Pop-ups stand out from the scene behind them, and the scene still takes the taps that it took without them.
class PopupShadeTest : public GameTest {
protected:
    /// Whether a plain dark fill over the whole screen, past the canvas's sides on a wide one, is drawn below
    /// the panel.
    bool ShadedBehind(const Object& panel)
    {
        const DrawList& list = game->GetEngine().Draw();
        const Rect screen = Scene::Current().ScreenRect();
        const Rect own = panel.WorldRect();
        // Corners may differ by less than a unit, which absorbs rounding in the transforms.
        const auto same = [](const Rect& a, const Rect& b) {
            return glm::distance(a.min, b.min) < 1 && glm::distance(a.max, b.max) < 1;
        };
        // Items are taken in drawing order, lowest first. Meeting the panel before a shade ends
        // the search with false, since a fill drawn later would cover the panel instead of the
        // scene.
        for (const DrawItem& item : list.items) {
            const Rect bounds = item.transform.BoundsOf(item.rect);
            if (same(bounds, own))
                return false;
            const Color& color = item.color;
            // No sprite and no text means a plain fill, and an intersection equal to the screen
            // means that it covers all of it. Channels of 0.2 add up to 0.6 and count as dark;
            // channels of 0.35 add up to 1.05 and do not.
            if (!item.sprite && !item.text && color.a >= 0.4f && bounds.Intersection(screen) == screen &&
                color.r + color.g + color.b < 0.9f)
                return true;
        }
        return false;
    }

    Object& OfferInTheRoom(Vec2 at)
    {
        Object& pickup = ItemPickupController::Offer(Game(), Powers::catalog[3], at, 10, true).Owner();
        // One frame for the new pickup to take its place in the scene before a test taps it.
        game->Step();
        return pickup;
    }

    // The 400 ms let a panel slide in or out before the draw list is read.
    void Choose(std::string_view name)
    {
        game->Tap(name);
        game->Wait(400ms);
    }

    static Object& Canvas() { return Scene::Current().Canvas(); }
};

TEST_F(PopupShadeTest, EveryPopupDimsTheScreenBehindIt)
{
    for (const Vec2 shape : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1200, 1600)}) {
        SCOPED_TRACE(shape.y);
        // Set ahead of Enter and Boot, so that the games started below take this shape.
        options.size = shape;

        Enter(RunInFight({0}));
        WinFight();
        const Object& itemPanel = Game().itemPanel->Owner().Find("panel");
        // Without this check and the one after closing, a shade that is there all the time would
        // pass for one that belongs to the pop-up.
        EXPECT_FALSE(ShadedBehind(itemPanel)) << "a shade without a pop-up";
        game->Tap(OfferInTheRoom({0, 0}));
        game->Wait(400ms);
        EXPECT_TRUE(ShadedBehind(itemPanel)) << "the item panel";
        Choose("closeButton");
        EXPECT_FALSE(ShadedBehind(itemPanel)) << "a shade after the pop-up has left";
        Choose("power1");
        EXPECT_TRUE(ShadedBehind(itemPanel)) << "the item panel of a carried power";

        CurrentGameData smithy = RunInRoom(RoomTypes::BLACKSMITH);
        smithy.armor = 1;
        smithy.maxArmor = 5;
        Enter(smithy);
        Choose("blacksmith");
        EXPECT_TRUE(ShadedBehind(Canvas().Find("blacksmithDialog").Find("panel"))) << "the smith";

        // The smith, the trainer and the menus are each reached by a new start, so no shade can be
        // left over from the pop-up before.
        Enter(RunInRoom(RoomTypes::STARTING, 1));
        Choose("trainer");
        EXPECT_TRUE(ShadedBehind(Canvas().Find("trainerDialog").Find("panel"))) << "the trainer";

        Boot();
        Choose("skillsButton");
        Choose("damage1");
        EXPECT_TRUE(ShadedBehind(Game().skillTreeController->skillPopup->Owner().Find("panel"))) << "a skill";

        Boot();
        Choose("collectionButton");
        game->Tap(*Game().collectionScreen->powersPanel->Children().at(0));
        game->Wait(400ms);
        EXPECT_TRUE(ShadedBehind(Game().collectionScreen->collectionElemPopup->Owner().Find("panel")))
            << "the collection";
    }
}

// The shade covers the whole screen, so a tap on anything outside the panel lands where the shade
// is drawn and must still reach what lies below.
TEST_F(PopupShadeTest, TheShadeTakesNoTapThatTheSceneTakesOtherwise)
{
    Enter(RunInFight({0}));
    WinFight();
    Object& first = OfferInTheRoom({-1.5f, 0});
    Object& second = OfferInTheRoom({1.5f, -3.5f});
    game->Tap(first);
    game->Wait(400ms);
    // A pickup may be looked at while the panel shows another.
    game->Tap(second);
    EXPECT_EQ(Game().itemPanel->currentItemPickupInPanel.Get(), second.Get<ItemPickupController>());

    CurrentGameData smithy = RunInRoom(RoomTypes::BLACKSMITH);
    smithy.armor = 1;
    smithy.maxArmor = 5;
    Enter(smithy);
    Choose("blacksmith");
    // Tapped with the smith's dialog open, and the pause button after it with the stats panel open
    // as well.
    Choose("statsButton");
    EXPECT_TRUE(Game().statsPanel->IsOpen());
    game->Tap("pauseButton");
    EXPECT_TRUE(Game().gamePaused);
}

} // namespace
} // namespace qv
