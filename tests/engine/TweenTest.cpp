/*
 * Checks that tweens keep step with delays, cancel cleanly and put up with callbacks that
 * interfere. One object is moved along an axis while game time passes, and its position, the notes
 * and the reported failures are compared.
 */
#include "engine/async/Tween.h"
#include "support/SmallSceneTest.h"

namespace qv {
namespace {

class TweenTest : public SmallSceneTest {
protected:
    Task ReadAfter(Milliseconds delay, float* x)
    {
        co_await Delay(delay);
        *x = thing.position.x;
    }

    Object& thing = World().AddChild("thing");
};

TEST_F(TweenTest, ItHasArrivedExactlyWhenADelayOfItsLengthEnds)
{
    for (const int milliseconds : {1, 50, 100, 200, 333, 700, 3000}) {
        const float goal = milliseconds * 0.37f;
        float reached = 0;
        Tween::MoveX(thing, goal, milliseconds / 1000.0f).SetEase(Ease::outBack);
        const Task reading = ReadAfter(Milliseconds(milliseconds), &reached);
        game->WaitUntil([&] { return reading.IsDone(); });
        // The comparison is exact, so the last frame must set the goal itself and the tween must
        // have moved before the reader resumes. Each round has another goal, so a position left
        // from the round before cannot pass.
        EXPECT_EQ(reached, goal) << milliseconds;
    }
}

TEST_F(TweenTest, ADelayedOneStartsFromWhereTheObjectIsThen)
{
    Tween::MoveX(thing, 20, 1).SetDelay(0.5f);
    game->Wait(400ms);
    thing.position.x = 10;
    thing.SetActive(false);
    game->Wait(600ms);
    // The tween starts at 500 ms from 10, not from 0, and at 1000 ms it is halfway to 20. Hiding
    // the object does not stop it.
    EXPECT_NEAR(thing.position.x, 15, 0.01f);
}

TEST_F(TweenTest, CancellingStopsOnlyTheObjectsOwnAndWithoutTheirCallbacks)
{
    Object& child = thing.AddChild("child");
    Tween::MoveX(thing, 10, 1).OnComplete([this] { notes.push_back("thing"); });
    Tween::MoveX(child, 10, 1).OnComplete([this] { notes.push_back("child"); });
    game->Wait(500ms);
    Tween::Cancel(thing);
    game->Wait(1s);
    EXPECT_NEAR(thing.position.x, 5, 0.01f);
    EXPECT_EQ(notes, Notes{"child"});
}

TEST_F(TweenTest, ACallbackMayCancelStartAndFail)
{
    Tween::MoveX(thing, 1, 0).OnComplete([this] {
        Tween::Cancel(thing);
        Tween::MoveX(thing, 2, 0);
        throw std::runtime_error("oops");
    });
    Tween::MoveY(thing, 1, 0);
    game->Step();
    // The callback's cancel also removes the move along y before its turn, so y stays 0. The new
    // move has no length, yet it waits for the next step.
    EXPECT_EQ(thing.position, Vec2(1, 0));
    game->Step();
    EXPECT_EQ(thing.position, Vec2(2, 0));
    EXPECT_EQ(TakeFailures(), Notes{"oops"});
}

TEST_F(TweenTest, APingPongGoesThereAndBackForEver)
{
    Tween::MoveX(thing, 10, 0.5f).SetPingPong();
    for (const float expected : {5, 10, 5, 0, 5, 10}) {
        game->Wait(250ms);
        EXPECT_NEAR(thing.position.x, expected, 0.01f);
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    constexpr int STEPS = 1000;
    // Counts through the enum up to outBounce, so a curve declared after that one would not be
    // tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::outBounce); ++ease) {
        const auto at = [ease](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / STEPS); };
        for (int step = 0; step < STEPS; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "curve " << ease << " at " << step;
    }
}

} // namespace
} // namespace qv
