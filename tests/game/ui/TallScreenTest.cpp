/*
 * Checks that taller phones keep the layout of the shortest one, in a fight, at rest and when a
 * run begins. Each test goes through HEIGHTS from the shortest up; the two on layout take their
 * reference distances on the first pass and compare the later ones with them. Places in the world
 * pass through the main camera, so that they can be compared with canvas objects in the same
 * units. The last test instead follows the room frame by frame, to catch it moving while it is in
 * sight.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/BossRoomController.h"
#include "game/ui/common/SlidingPanel.h"
#include "support/Board.h"
#include "support/GameTest.h"

namespace qv {
namespace {

// Has to stay first in HEIGHTS, because the tests take their reference distances on the pass that
// has this height.
constexpr float SHORTEST = 1920;
/// The phones that the game is made for, from the shortest to the tallest.
constexpr std::array HEIGHTS{SHORTEST, 2160.0f, 2400.0f};
/// Under the board and under the buttons at rest: room for a phone's gesture bar, and no more.
constexpr float MOST_LEFT_UNDER_THE_BOARD = 90;
constexpr float MOST_LEFT_UNDER_THE_BUTTONS = 120;

/// Screen heights, in canvas units from the bottom of the screen.
class TallScreenTest : public GameTest {
protected:
    // Changes only the height and keeps the width of the options. It has to be set before Enter
    // for the run to start on that screen.
    void EnterAt(float height, const CurrentGameData& run)
    {
        options.size.y = height;
        Enter(run);
    }

    static float ScreenY(Vec2 worldPoint) { return Camera::Main().WorldToScreen(worldPoint).y; }

    float HeroY() const { return ScreenY(Hero().Owner().WorldPosition()); }

    // The bar's position is used as it is, without the camera that HeroY needs, and is directly
    // comparable with it.
    float BossBarY() const { return Game().roomsManager->bossRoom->bossHealthBar->WorldPosition().y; }

    static float TopOf(const SlidingPanel& panel) { return panel.Owner().Find("background").WorldRect().max.y; }

    /// Plays frame by frame until the room has taken input for a second, and gives the lowest and highest
    /// places of the room in the world while it was in sight.
    std::pair<float, float> RoomPlacesUntilSettled()
    {
        const Object& rooms = *Game().roomsManager->roomContainer;
        // The extremes are the wrong way round at first, so the first frame in sight replaces
        // both. A room that does not move gives the same value twice.
        std::pair places{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        int settledFrames = 0;
        // Gives up after 3600 frames, so a room that never takes input ends in a failed
        // expectation and not in an endless loop.
        for (int frame = 0; frame < 60 * 60 && settledFrames < 60; ++frame) {
            // The cinematic may start at some later frame, so its skip button is looked for again
            // on every thirtieth.
            if (frame % 30 == 0 && game->CanTap("skipCinematicButton"))
                game->Tap("skipCinematicButton");
            game->Step();
            if (rooms.IsActiveInHierarchy())
                places = {std::min(places.first, rooms.WorldPosition().y),
                          std::max(places.second, rooms.WorldPosition().y)};
            // One frame without input, or with the room hidden, starts the count again: the 60
            // frames must follow one another.
            settledFrames = Game().userInputEnable && rooms.IsActiveInHierarchy() ? settledFrames + 1 : 0;
        }
        EXPECT_EQ(settledFrames, 60) << "no room took input";
        return places;
    }

    /// The room's backdrop, with the pictures it carries around it, reaches past both edges of the screen.
    void ExpectBackdropFillsTheScreen(float height) const
    {
        // Takes the first active look as the backdrop. With none active the assertion leaves this
        // function only, and the calling test goes on with a failure recorded.
        const auto& looks = Game().roomsManager->roomContainer->Find("looks").Children();
        const auto shown = std::ranges::find_if(looks, [](const Object* look) { return look->IsActive(); });
        ASSERT_NE(shown, looks.end());
        std::vector<const Object*> pieces{*shown};
        std::ranges::copy((*shown)->Children(), std::back_inserter(pieces));
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        for (const Object* piece : pieces) {
            // Each piece needs a sprite renderer, as it is used without a check. Half the sprite's
            // height is added on either side of its position: a piece 10 units high at height 0
            // reaches from -5 to 5.
            const float halfHeight = piece->Get<SpriteRenderer>()->sprite.WorldSize().y / 2;
            bottom = std::min(bottom, ScreenY(piece->WorldPosition() - Vec2(0, halfHeight)));
            top = std::max(top, ScreenY(piece->WorldPosition() + Vec2(0, halfHeight)));
        }
        EXPECT_LE(bottom, 0);
        EXPECT_GE(top, height);
    }
};

TEST_F(TallScreenTest, AFightKeepsTheLayoutOfTheShortestScreenDownToTheBottom)
{
    float stripToBoard = 0;
    float heroOverPanel = 0;
    float biteOverHero = 0;
    float bossBarOverHero = 0;
    for (const float height : HEIGHTS) {
        SCOPED_TRACE(height);
        EnterAt(height, RunInFight({0}));
        EnemyController& enemy = *Game().GetActiveEnemies().front();
        // The enemy must neither die nor strike while the layout is measured and the row is moved,
        // hence the large health and cooldown.
        enemy.health = 1000;
        enemy.attackCooldown = 1e6f;
        enemy.UpdateWillAttack(true);

        const Rect board = Board::Grid().gridArea->Parent()->WorldRect();
        const float panelTop = TopOf(*Game().combatModeContainer);
        // The first pass sets the references and so agrees with itself; the comparisons below
        // begin to tell something on the second height.
        if (height == SHORTEST) {
            stripToBoard = panelTop - board.max.y;
            heroOverPanel = HeroY() - panelTop;
            biteOverHero = Game().biteEffect->WorldPosition().y - HeroY();
            bossBarOverHero = BossBarY() - HeroY();
        }
        EXPECT_NEAR(panelTop - board.max.y, stripToBoard, 1);
        EXPECT_NEAR(HeroY() - panelTop, heroOverPanel, 1);
        EXPECT_NEAR(Game().biteEffect->WorldPosition().y - HeroY(), biteOverHero, 1);
        EXPECT_NEAR(BossBarY() - HeroY(), bossBarOverHero, 1);
        EXPECT_LE(board.min.y, MOST_LEFT_UNDER_THE_BOARD);
        // A power that is aimed at a place takes a tap anywhere above the panel.
        const Rect aimed = Game().locationSelectionArea->WorldRect();
        EXPECT_NEAR(aimed.min.y, panelTop, 1);
        EXPECT_GE(aimed.max.y, height);
        ExpectBackdropFillsTheScreen(height);
        EXPECT_FLOAT_EQ(Game().roomsManager->roomContainer->position.y, Constants::ROOM_POS_COMBAT);

        // The bottom row, nearest the edge, still follows the finger.
        Board::Set({"......", "......", "......", "......", "......", "A1234x"});
        // Slides the last row from its third cell by 1.3 to the right. It settles one whole step
        // on, and the x pushed out at the right comes back in at the left.
        Board::Slide(*game, 2, 5, {1.3f, 0});
        EXPECT_EQ(Board::Read()[5], "xA1234");
    }
}

TEST_F(TallScreenTest, AtRestTheButtonsStandLowAndTheRoomShowsNoLessThanOnTheShortestScreen)
{
    float heroOverPanel = 0;
    for (const float height : HEIGHTS) {
        SCOPED_TRACE(height);
        EnterAt(height, RunInRoom(RoomTypes::FIRECAMP));
        const Object& statsButton = Game().chillModeContainer->Owner().Find("statsButton");
        const float panelTop = TopOf(*Game().chillModeContainer);
        if (height == SHORTEST)
            heroOverPanel = HeroY() - panelTop;
        // Taller screens may show more of the room between panel and hero, but not less, apart
        // from one unit of tolerance.
        EXPECT_GE(HeroY() - panelTop, heroOverPanel - 1);
        EXPECT_LE(statsButton.WorldRect().min.y, MOST_LEFT_UNDER_THE_BUTTONS);
        ExpectBackdropFillsTheScreen(height);
        EXPECT_FLOAT_EQ(Game().roomsManager->roomContainer->position.y, Constants::ROOM_POS_CHILL);

        // A low button must also work where it stands, so it is tapped for real.
        game->Tap(statsButton);
        game->Wait(400ms);
        EXPECT_TRUE(Game().statsPanel->IsOpen());
    }
}

TEST_F(TallScreenTest, TheFirstRoomOfANewOrContinuedRunIsShownAtItsRest)
{
    for (const float height : HEIGHTS) {
        SCOPED_TRACE(height);
        options.size.y = height;
        Boot();
        game->Tap("newGameButton");
        // The question comes up only when there is a run to erase, as there may be from the second
        // height on, since each pass leaves one in the save.
        if (Game().eraseCurrentGameConfirm->IsActive())
            game->Tap("yesButton");
        game->Tap("startButton");
        const auto [lowestNew, highestNew] = RoomPlacesUntilSettled();
        // Equal extremes mean that the room did not move in any frame in which it was seen.
        EXPECT_FLOAT_EQ(lowestNew, highestNew);
        EXPECT_FLOAT_EQ(Game().roomsManager->roomContainer->position.y, Constants::ROOM_POS_CHILL);

        // The save is replaced before the next Boot, so that the continue button has a run at a
        // campfire to go on with.
        EditSave([](Save& save) { save.currentGameData = RunInRoom(RoomTypes::FIRECAMP); });
        Boot();
        game->Tap("continueButton");
        const auto [lowest, highest] = RoomPlacesUntilSettled();
        // The continued run is held to the resting place of the new one, so both ways in must show
        // the room at the same height.
        EXPECT_FLOAT_EQ(lowest, highestNew);
        EXPECT_FLOAT_EQ(highest, highestNew);
    }
}

} // namespace
} // namespace qv
