/*
 * Plays the way from the title to the first room frame by frame and checks rules that must hold
 * all along it, not just at its end. PlayOpeningFilm calls a test's look before each step; look
 * reads the scene or the draw list and counts the frames that matter. The tests check those counts
 * afterwards, because a rule that met no such frame would pass without having been tried.
 */
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "support/GameTest.h"

namespace qv {
namespace {

class OpeningFilmTest : public GameTest {
protected:
    /// From the title into the first room, without skipping, with a look at every frame on the way.
    void PlayOpeningFilm(const std::function<void()>& look)
    {
        // An ASSERT that fails inside look leaves that one call, not the film, so later frames are
        // still looked at.
        Boot();
        game->Tap("newGameButton");
        game->Tap("startButton");
        const auto inRoom = [this] { return Game().userInputEnable && Game().roomsManager->roomContainer->IsActive(); };
        // At most 1800 steps, 30 seconds at 60 a second, so a film that never ends fails instead
        // of hanging.
        for (int frame = 0; frame < 60 * 30 && !inRoom(); ++frame) {
            look();
            game->Step();
        }
        ASSERT_TRUE(inRoom());
        // Sixty more frames catch what still fades or moves once the player has control.
        for (int frame = 0; frame < 60; ++frame) {
            look();
            game->Step();
        }
    }

    /// What a figure of the world covers on the screen, shadow and all.
    static void AddScreenCorners(const Object& object, std::vector<Vec2>& corners)
    {
        // An inactive object hides its children too, so the whole branch is left out. A disabled
        // sprite, below, leaves out just itself.
        if (!object.IsActiveInHierarchy())
            return;
        if (const SpriteRenderer* sprite = object.Get<SpriteRenderer>(); sprite && sprite->enabled) {
            const Rect world = object.WorldTransform().BoundsOf(Rect::Centered(Vec2(0), sprite->sprite.WorldSize()));
            corners.push_back(Camera::Main().WorldToScreen(world.min));
            corners.push_back(Camera::Main().WorldToScreen(world.max));
        }
        for (const Object* child : object.Children())
            AddScreenCorners(*child, corners);
    }

    // One box around all the parts, so the gaps between them count as covered.
    static Rect ScreenRectOf(const Object& figure)
    {
        std::vector<Vec2> corners;
        AddScreenCorners(figure, corners);
        return Rect::Around(corners);
    }

    /// How opaque the words that the draw list shows with that text are, at most.
    float DrawnAlphaOf(const std::string& text)
    {
        // Stays 0 when the text is not drawn. The match is by text and not by object, so another
        // label with the same words counts as well.
        float alpha = 0;
        for (const DrawItem& item : game->GetEngine().Draw().items)
            if (item.text && *item.text == text)
                alpha = std::max(alpha, item.color.a);
        return alpha;
    }
};

TEST_F(OpeningFilmTest, TheSkipButtonStaysClearOfTheCarpetAndTheHero)
{
    int framesWithButton = 0;
    PlayOpeningFilm([this, &framesWithButton] {
        const Object& button = *Game().skipCinematicButton;
        const DungeonManager& dungeon = *Game().dungeonManager;
        // Frames without the button or without the world have nothing to compare and are not
        // counted.
        if (!button.IsActiveInHierarchy() || !dungeon.wolrdContainer->IsActiveInHierarchy())
            return;
        ++framesWithButton;
        for (const Object* figure : {dungeon.flyingCarpet.Get(), dungeon.hero.Get()})
            if (figure->IsActiveInHierarchy()) {
                ASSERT_FALSE(ScreenRectOf(*figure).Intersects(button.WorldRect())) << figure->name;
            }
    });
    EXPECT_GT(framesWithButton, 60);
}

TEST_F(OpeningFilmTest, TheWordsOfTheBlackScreenNeverShowOverTheScene)
{
    int framesWithWords = 0;
    PlayOpeningFilm([&] {
        const Object& curtain = *Game().blackTransitionScreen;
        for (const char* part : {"text", "clock"}) {
            const Text* words = curtain.Find(part).Get<Text>();
            // An empty label has no words to look for in the draw list.
            if (words->GetText().empty())
                continue;
            const float drawn = DrawnAlphaOf(words->GetText());
            // Adds 1 for each of the two labels that is drawn, so a frame can count twice.
            framesWithWords += drawn > 0;
            // Over a black that lets half of the scene through, any word would float over the room.
            if (curtain.alpha < 0.5f) {
                // With the black at 0.4, words drawn at 0.01 pass and words at 0.05 fail.
                ASSERT_LT(drawn, 0.02f) << words->GetText() << " over a black of alpha " << curtain.alpha;
            }
        }
    });
    EXPECT_GT(framesWithWords, 0);
}

TEST_F(OpeningFilmTest, TheStopwatchShowsExactlyWhenTheSettingsSaySo)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        EditSave([shown](Save& save) {
            save.settingsData.showStopwatch = shown;
            // The first pass ends inside a run; without one in the save, both passes take the same
            // way from the title.
            save.currentGameData.exist = false;
        });
        int framesRunning = 0;
        PlayOpeningFilm([&] {
            // The container's own switch must match the setting from the first frame, before the
            // stopwatch runs. Once it runs, the objects above it must be active too, or it would
            // be switched on yet unseen.
            ASSERT_EQ(Game().speedrunTimeContainer->IsActive(), shown);
            if (!Game().speedrunRunRunning)
                return;
            ++framesRunning;
            ASSERT_EQ(Game().speedrunTimeContainer->IsActiveInHierarchy(), shown);
            if (!shown) {
                ASSERT_EQ(DrawnAlphaOf(Game().speedrunTime->GetText()), 0);
            }
        });
        EXPECT_GT(framesRunning, 0);
    }
}

} // namespace
} // namespace qv
