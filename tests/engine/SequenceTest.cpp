/*
 * Checks when coroutine tasks resume, where their failures go and how they are unwound. Small
 * tasks wait and then note or throw, and wrappers await them and note whether they went on, caught
 * something or merely ended. A task begins to run when it is called, so the tests start several
 * side by side, let game time pass and compare the order of the notes.
 */
#include "engine/core/Scoped.h"
#include "engine/core/Time.h"
#include "support/SmallSceneTest.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SequenceTest : public SmallSceneTest {
protected:
    Task NoteAfter(Milliseconds delay, std::string note)
    {
        co_await Delay(delay);
        notes.push_back(note);
    }

    Task FailAfter(Milliseconds delay, std::string reason)
    {
        co_await Delay(delay);
        throw std::runtime_error(reason);
    }

    Task Watch(Task task, std::string name)
    {
        // Written on every way out. When a sequence is cancelled this is its only note, because
        // neither the line after the await nor the handler for exceptions runs.
        const ScopeExit tidyUp([&] { notes.push_back(name + " is over"); });
        try {
            co_await task;
            notes.push_back(name + " went on");
        } catch (const std::exception& failure) {
            notes.push_back(name + " caught " + failure.what());
        }
    }

    Task CancelOthers()
    {
        co_await Delay(100ms);
        // The caller is running at this point, not waiting, so it is spared, and so is the task
        // that awaits it.
        CancelWaitingSequences();
        co_await NoteAfter(100ms, "the canceller went on");
    }

    Task NoteWhetherInTime(Task task, Milliseconds limit)
    {
        const bool inTime = co_await EndsWithin(task, limit);
        notes.push_back(inTime ? "in time" : "late");
    }
};

TaskOf<int> ZeroNextFrame()
{
    co_await NextFrame();
    co_return 0;
}

TaskOf<int> PlusOne(TaskOf<int> inner)
{
    // The await binds tighter than the plus, so one is added to the inner result.
    co_return co_await inner + 1;
}

// Never ends by itself, so the counter has to outlive every frame that is stepped.
Task CountFrames(int* frames)
{
    while (true) {
        co_await NextFrame();
        ++*frames;
    }
}

TEST_F(SequenceTest, WaitsEndOnTheirFrameEarliestFirst)
{
    int frames = 0;
    CountFrames(&frames);
    NoteAfter(500ms, "third");
    NoteAfter(490ms, "second");
    NoteAfter(500ms, "fourth");
    NoteAfter(0ms, "first");
    // A delay of zero is over before the call returns, without any step.
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));

    game->WaitUntil([this] { return !notes.empty(); });
    // At 60 frames a second, 490 ms is 29.4 frames and ends on frame 30, just like 500 ms. Within
    // that frame the earlier due time goes first, and equal times keep their starting order.
    EXPECT_THAT(notes, ElementsAre("second", "third", "fourth"));
    EXPECT_EQ(frames, 30);
}

TEST_F(SequenceTest, NeitherAStallNorAStoppedClockEndsAWait)
{
    NoteAfter(500ms, "due");
    // One huge step must not use up the wait, which still needs its full 500 ms of running time
    // afterwards.
    game->GetEngine().Step(3600);
    Time::SetScale(0);
    game->Wait(5s);
    EXPECT_THAT(notes, IsEmpty());
    Time::SetScale(1);
    game->Wait(500ms);
    EXPECT_THAT(notes, ElementsAre("due"));
}

TEST_F(SequenceTest, AFailureGoesToTheAwaiterOrElseIsReportedOnce)
{
    Watch(FailAfter(0ms, "at once"), "a");
    Watch(FailAfter(50ms, "later"), "b");
    FailAfter(50ms, "unwatched");
    game->Wait(100ms);
    EXPECT_THAT(notes, ElementsAre("a caught at once", "a is over", "b caught later", "b is over"));
    EXPECT_THAT(TakeFailures(), ElementsAre("unwatched"));
}

TEST_F(SequenceTest, ALongChainOfAwaitsDoesNotGrowTheStack)
{
    constexpr int LINKS = 200'000;
    TaskOf<int> chain = ZeroNextFrame();
    for (int i = 0; i < LINKS; ++i)
        chain = PlusOne(chain);
    // The one step ends the innermost task, and all 200,000 waiting ones must finish in turn. If
    // each resumed the next from within its own call, the stack would overflow.
    game->Step();
    ASSERT_TRUE(chain.IsDone());
    EXPECT_EQ(chain.await_resume(), LINKS);
}

TEST_F(SequenceTest, CancellingUnwindsAllOthersEvenThoseDueInTheSameFrame)
{
    // Started first, the canceller also wakes first at 100 ms. The other note is due in that very
    // frame but must not appear.
    Watch(CancelOthers(), "its awaiter");
    Watch(Watch(NoteAfter(100ms, "too late"), "inner"), "outer");
    game->Wait(100ms);
    EXPECT_THAT(TakeNotes(), ElementsAre("inner is over", "outer is over"));
    game->Wait(100ms);
    EXPECT_THAT(notes, ElementsAre("the canceller went on", "its awaiter went on", "its awaiter is over"));
}

TEST_F(SequenceTest, ShuttingDownUnwindsSequencesInFlight)
{
    Watch(WhenAll({NoteAfter(1s, "never"), Watch(NoteAfter(2s, "never"), "inner")}), "outer");
    game->Step();
    game.reset();
    EXPECT_THAT(notes, ::testing::UnorderedElementsAre("inner is over", "outer is over"));
}

TEST_F(SequenceTest, WhenAllWaitsForTheSlowestAndLosesNoFailure)
{
    Watch(WhenAll({NoteAfter(200ms, "slow"), NoteAfter(100ms, "quick")}), "all");
    game->Wait(200ms);
    EXPECT_THAT(TakeNotes(), ElementsAre("quick", "slow", "all went on", "all is over"));

    Watch(WhenAll({FailAfter(100ms, "one"), FailAfter(200ms, "two")}), "all");
    game->Wait(200ms);
    // An awaiter can catch only one failure. It gets the first, and the second goes to the
    // reported failures instead of vanishing.
    EXPECT_THAT(notes, ElementsAre("all caught one", "all is over"));
    EXPECT_THAT(TakeFailures(), ElementsAre("two"));
}

TEST_F(SequenceTest, ATaskThatMissesItsLimitRunsOn)
{
    NoteWhetherInTime(NoteAfter(100ms, "quick"), 300ms);
    NoteWhetherInTime(NoteAfter(600ms, "slow"), 300ms);
    game->Wait(1s);
    // The limit only ends the waiting: "late" comes at 300 ms, and the slow task still writes its
    // note at 600 ms.
    EXPECT_THAT(notes, ElementsAre("quick", "in time", "late", "slow"));
}

} // namespace
} // namespace qv
