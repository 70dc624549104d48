/*
 * Brings the achievement banner in over screens, fights and pop-ups and checks that its rectangle
 * overlaps none of the titles, buttons, enemies or input areas named. ShowBanner leaves the banner
 * in view, a check compares rectangles in screen space, and a wait of four seconds then outlasts
 * the banner's stay so that the next one starts from rest. Pop-ups are tried in both orders, since
 * the banner may already be there when one opens or may come in above an open one. The larger test
 * repeats everything on each screen shape and starts the game anew for each scene.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/abilities/Powers.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/ui/ItemPanelController.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/screens/CollectionScreenController.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// The achievement banner comes in wherever it leaves the screen's title and buttons readable.
class BannerTest : public GameTest {
protected:
    // One frame is enough for the banner to be given its height; the 300 ms let it slide in
    // sideways. Returns with the banner still in view, so the caller has less than three seconds
    // to check it.
    void ShowBanner()
    {
        Game().ShowAchievementNotif("multiKill2");
        game->Step();
        const float height = Banner().Center().y;
        game->Wait(300ms);
        // It comes in at the place where it stays, rather than crossing the screen once it is in view.
        EXPECT_NEAR(Banner().Center().y, height, 1) << "the banner moved after it came in";
    }

    /// Takes the first object of each name; "panel/name" searches only under the panel.
    void ExpectClearOf(std::initializer_list<std::string_view> names)
    {
        const Rect banner = Game().achievementNotifRT->WorldRect();
        for (const std::string_view name : names) {
            // For "itemPanel/name" the slash is at 9: the first nine characters name the panel and
            // the rest from 10 on names the object within it. Names such as "name" occur in
            // several panels, so the prefix decides which one is meant.
            const size_t slash = name.find('/');
            const Object& object = slash == std::string_view::npos
                                       ? Canvas().Find(name)
                                       : Canvas().Find(name.substr(0, slash)).Find(name.substr(slash + 1));
            EXPECT_FALSE(banner.Intersects(object.WorldRect())) << name;
        }
        // Outlasts the three seconds of the banner and its way out, so the next ShowBanner does
        // not meet one that is still leaving.
        game->Wait(4s);
    }

    static Object& Canvas() { return Scene::Current().Canvas(); }

    // Looked up and measured anew at each call, because the rectangle changes while the banner
    // slides.
    static Rect Banner() { return Canvas().Find("achievementNotifRT").WorldRect(); }

    /// The banner's own rectangle may reach past what it shows.
    static Rect Picture()
    {
        const Object& banner = Canvas().Find("achievementNotifRT");
        const auto& parts = banner.Children();
        // Searches the direct children by name. Without a plate the banner's whole rectangle is
        // used, which can only make the check on its width stricter.
        const auto plate = std::ranges::find(parts, "plate", [](const Object* part) { return part->name; });
        return (plate == parts.end() ? banner : **plate).WorldRect();
    }

    /// The title and the buttons of a pop-up, with a note of the pop-up's name for the message.
    static void ExpectClearOf(const Object& popup, std::initializer_list<std::string_view> parts)
    {
        for (const std::string_view part : parts)
            EXPECT_FALSE(Banner().Intersects(popup.Find(part).WorldRect())) << popup.name << "/" << part;
    }

    /// Opens a pop-up once with the banner already in view and once before the banner comes, and closes it
    /// with its close button each time.
    void ExpectClearOfWhenEitherComesFirst(const std::function<void()>& tapOpener, const Object& popup,
                                           std::initializer_list<std::string_view> parts)
    {
        // Taps and then waits for the pop-up to come to rest; measured on its way, its parts would
        // be compared at places where they do not stay.
        const auto open = [&] {
            tapOpener();
            Wait();
        };
        const auto close = [&] {
            game->Tap(popup.Find("closeButton"));
            Wait();
        };
        ShowBanner();
        open();
        ExpectClearOf(popup, parts);
        // The banner has to be gone before the second round, which is about a pop-up that is open
        // first.
        game->Wait(4s);
        close();
        open();
        ShowBanner();
        ExpectClearOf(popup, parts);
        game->Wait(4s);
        close();
    }

    static Rect OnScreen(const SpriteRenderer& sprite)
    {
        // The sprite's size is laid around the origin, carried into the world by its owner's
        // transform and then through the camera's view. The result is in the same space as the
        // banner's rectangle, so the two can be compared.
        const Rect world = sprite.Owner().WorldTransform().BoundsOf(Rect::Centered(Vec2(0), sprite.sprite.WorldSize()));
        return Camera::Main().View().BoundsOf(world);
    }

    void Wait() const { game->Wait(400ms); }
};

/// The shapes of screen that the game is played on: short and tall phones, and a tablet.
const std::vector<Vec2> SHAPES{{1080, 1920}, {1080, 2400}, {1200, 1600}};

TEST_F(BannerTest, ItLeavesTheTitlesAndButtonsOfEveryScreenClear)
{
    Boot();
    game->Tap("achievementsButton");
    game->Wait(500ms);
    ShowBanner();
    ExpectClearOf({"achievementsScreen/achievement", "unlockCounter", "storeButton"});

    Enter(RunInFight({0}));
    ShowBanner();
    ExpectClearOf({"pauseButton", "gridInputZone"});

    WinFight();
    // A pickup has to be offered after the fight is won, and one frame must pass before it can be
    // tapped.
    Object& pickup = ItemPickupController::Offer(Game(), Powers::catalog[0], {0, 0}, 100, true).Owner();
    game->Step();
    game->Tap(pickup);
    game->Wait(400ms);
    ShowBanner();
    ExpectClearOf({"itemPanel/name", "itemActionButton"});

    Enter(RunInFight({0}));
    // With the revive marked as used, the deadly blow leads on to the game over screen and its
    // retry button.
    Hero().reviveWithAdUsed = true;
    Hero().TakeDamage(1e6f);
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("retryButton"); }));
    ShowBanner();
    ExpectClearOf({"title1", "title2", "retryButton", "quitButton"});
}

TEST_F(BannerTest, ItSlidesInAndStaysThreeSecondsWhereverItRests)
{
    // At rest outside the screen the banner is at x = 0, and fully in view it is at minus its own
    // width. The checks fall at 150 ms, when it must already be in, at 150 + 2800 = 2950 ms, just
    // before its three seconds end, and at 3200 ms, when it must be out again.
    const auto expectSlide = [this] {
        const Object& banner = *Game().achievementNotifRT;
        Game().ShowAchievementNotif("multiKill2");
        game->Wait(150ms);
        EXPECT_NEAR(banner.position.x, -banner.size.x, 1);
        game->Wait(2800ms);
        EXPECT_NEAR(banner.position.x, -banner.size.x, 1) << "gone before its three seconds";
        game->Wait(250ms);
        EXPECT_NEAR(banner.position.x, 0, 1);
    };
    Boot();
    expectSlide();
    Enter(RunInFight({0}));
    expectSlide();
}

TEST_F(BannerTest, ItLeavesTheEnemiesAndThePopupsTitlesAndButtonsClearOnEveryShape)
{
    for (const Vec2 shape : SHAPES) {
        SCOPED_TRACE(shape.y);
        // Set before Enter, which starts the game with these options.
        options.size = shape;

        // A row of ordinary enemies, and the tallest boss.
        for (const CurrentGameData& fight : {RunInFight({0, 0, 0, 0}), RunInRoom(RoomTypes::BOSS, 12)}) {
            Enter(fight);
            game->Wait(2s);
            ShowBanner();
            const std::vector<EnemyController*> enemies = Game().GetActiveEnemies();
            // With no enemies the loop below would check nothing and still pass.
            ASSERT_FALSE(enemies.empty());
            for (const EnemyController* enemy : enemies)
                EXPECT_FALSE(Banner().Intersects(OnScreen(*enemy->gfx))) << enemy->Owner().name;
            EXPECT_FALSE(Banner().Intersects(Game().gridController->gridInputZone->WorldRect()));
            // Measured on the visible plate, whose right edge has to stay more than 100 units away
            // from the edge of the screen.
            EXPECT_LT(Picture().max.x, Scene::Current().ScreenRect().max.x - 100)
                << "the banner reaches the edge of the screen";
            game->Wait(4s);
        }

        Enter(RunInFight({0}));
        WinFight();
        Object& pickup = ItemPickupController::Offer(Game(), Powers::catalog[0], {0, 0}, 100, true).Owner();
        game->Step();
        const Object& itemPanel = Game().itemPanel->Owner();
        ExpectClearOfWhenEitherComesFirst([&] { game->Tap(pickup); }, itemPanel,
                                          {"name", "closeButton", "itemActionButton"});

        CurrentGameData smithy = RunInRoom(RoomTypes::BLACKSMITH);
        // One of five armour points leaves the blacksmith something to repair.
        smithy.armor = 1;
        smithy.maxArmor = 5;
        Enter(smithy);
        const Object& smith = Canvas().Find("blacksmithDialog");
        ExpectClearOfWhenEitherComesFirst([&] { game->Tap("blacksmith"); }, smith,
                                          {"Text", "closeButton", "repairButton", "repairAllButton"});

        Enter(RunInRoom(RoomTypes::STARTING, 1));
        const Object& trainer = Canvas().Find("trainerDialog");
        ExpectClearOfWhenEitherComesFirst([&] { game->Tap("trainer"); }, trainer,
                                          {"Text", "closeButton", "improveSlotButton1"});

        // After a long run the list of kills pushes the game over's buttons down to the foot of the screen.
        CurrentGameData longRun = RunInFight({0});
        for (int kind = 1; kind <= 20; ++kind)
            longRun.enemiesKilledCatalogIndex.push_back(kind);
        Enter(longRun);
        Hero().reviveWithAdUsed = true;
        Hero().TakeDamage(1e6f);
        const Object& gameOver = Game().gameOverScreen->Owner();
        // The summary of a long run takes its time, so the limit is a generous 60 seconds; the
        // wait ends as soon as the button can be tapped.
        ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("noDoubleXPButton"); }, 60s));
        ShowBanner();
        ExpectClearOf(gameOver, {"totalXPRewardText"});
        ExpectClearOf(gameOver.Find("doubleXPContainer"), {"panel"});
        game->Wait(4s);
        // The game over has two stages with different buttons. Declining the double reward leads
        // to the second, so the banner is shown and checked once in each.
        game->Tap("noDoubleXPButton");
        ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("retryButton"); }, 60s));
        ShowBanner();
        ExpectClearOf(gameOver, {"title1", "title2", "totalXPRewardText", "levelText", "quitButton", "retryButton"});
        game->Wait(4s);

        Boot();
        game->Tap("skillsButton");
        const Object& skillPopup = Game().skillTreeController->skillPopup->Owner();
        ExpectClearOfWhenEitherComesFirst([&] { game->Tap("damage1"); }, skillPopup,
                                          {"skillPopupName", "closeButton", "acquireButton"});

        Boot();
        game->Tap("collectionButton");
        Wait();
        const CollectionScreenController& collection = *Game().collectionScreen;
        const Object& detail = collection.collectionElemPopup->Owner();
        // The first entry of the powers panel will do, and at() throws if the panel is empty
        // instead of tapping something undefined.
        ExpectClearOfWhenEitherComesFirst([&] { game->Tap(*collection.powersPanel->Children().at(0)); }, detail,
                                          {"name", "closeButton"});
    }
}

} // namespace
} // namespace qv
