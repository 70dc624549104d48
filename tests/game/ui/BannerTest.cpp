#include "engine/scene/Scene.h"
#include "game/abilities/Powers.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "support/GameTest.h"

namespace qv {
namespace {

/// The achievement banner comes in wherever it leaves the screen's title and buttons readable.
class BannerTest : public GameTest {
protected:
    void ShowBanner()
    {
        Game().ShowAchievementNotif("multiKill2");
        game->Wait(300ms);
    }

    /// Takes the first object of each name; "panel/name" searches only under the panel.
    void ExpectClearOf(std::initializer_list<std::string_view> names)
    {
        const Rect banner = Game().achievementNotifRT->WorldRect();
        for (const std::string_view name : names) {
            const size_t slash = name.find('/');
            const Object& object = slash == std::string_view::npos
                                       ? Canvas().Find(name)
                                       : Canvas().Find(name.substr(0, slash)).Find(name.substr(slash + 1));
            EXPECT_FALSE(banner.Intersects(object.WorldRect())) << name;
        }
        game->Wait(4s);
    }

    static Object& Canvas() { return Scene::Current().Canvas(); }
};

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
    Object& pickup = ItemPickupController::Offer(Game(), Powers::catalog[0], {0, 0}, 100, true).Owner();
    game->Step();
    game->Tap(pickup);
    game->Wait(400ms);
    ShowBanner();
    ExpectClearOf({"itemPanel/name", "itemActionButton"});

    Enter(RunInFight({0}));
    Hero().reviveWithAdUsed = true;
    Hero().TakeDamage(1e6f);
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("retryButton"); }));
    ShowBanner();
    ExpectClearOf({"title1", "title2", "retryButton", "quitButton"});
}

} // namespace
} // namespace qv
