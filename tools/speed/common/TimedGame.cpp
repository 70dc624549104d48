/*
 * Wraps each step of the headless game in two clocks and boils the recorded times down to a few
 * figures. Step appends one Frame per call, and Spread::Of later reads one chosen time from all of
 * them.
 */
#include "speed/common/TimedGame.h"

#include "game/core/GameManager.h"
#include "platform/window/Display.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace qv {
namespace {

// In milliseconds: 2 s and 500,000,000 ns give 2500.
double Read(clockid_t clock)
{
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

bool IsScreenBlack()
{
    const Object& curtain = *FindFirst<GameManager>()->blackTransitionScreen;
    return curtain.IsActiveInHierarchy() && curtain.alpha >= 1;
}

} // namespace

void TimedGame::Step()
{
    // The test for an empty list comes first, so the game manager isn't looked up before the first
    // frame.
    const bool wasBlack = frames.empty() || IsScreenBlack();
    const double wallAtStart = Read(CLOCK_MONOTONIC);
    const double busyAtStart = Read(CLOCK_THREAD_CPUTIME_ID);

    Frame frame;
    HeadlessGame::Step();
    const DrawList& list = GetEngine().Draw();
    // Both processor times start from the same reading, so busy includes rules.
    frame.rules = Read(CLOCK_THREAD_CPUTIME_ID) - busyAtStart;
    frame.drawn = display && display->Show(list);
    frame.busy = Read(CLOCK_THREAD_CPUTIME_ID) - busyAtStart;
    frame.elapsed = Read(CLOCK_MONOTONIC) - wallAtStart;
    // Black at either end is enough to hide a frame.
    frame.visible = !wasBlack && !IsScreenBlack();
    frames.push_back(frame);
}

Spread Spread::Of(const std::deque<TimedGame::Frame>& frames, float TimedGame::Frame::*time)
{
    std::vector<float> times;
    std::ranges::transform(frames, std::back_inserter(times), time);
    if (times.empty())
        throw std::runtime_error("there are no frames to measure");
    std::ranges::sort(times);
    // Of 200 sorted times, the median is at index 100 and the slow one at 198. The indexes stay
    // below the size even for a single frame.
    return {std::accumulate(times.begin(), times.end(), 0.0) / times.size(), times[times.size() / 2],
            times[times.size() * 99 / 100], times.back()};
}

} // namespace qv
