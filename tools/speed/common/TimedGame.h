#pragma once

#include "harness/HeadlessGame.h"

#include <deque>

namespace qv {

class Display;

/// The game on its virtual clock, with a real stopwatch on each frame. Whoever plays it thinks between the
/// frames, so that is not counted.
class TimedGame : public HeadlessGame {
public:
    /// Times are in milliseconds.
    struct Frame {
        /// Processor time of the rules and the draw list.
        float rules = 0;
        /// Processor time of the whole frame, on the game's own thread.
        float busy = 0;
        /// Of the whole frame, by the clock on the wall.
        float elapsed = 0;
        /// It differed from the frame before.
        bool drawn = false;
        /// It was not behind the black screen.
        bool visible = false;
    };

    /// Without a display, a frame ends with its draw list.
    explicit TimedGame(Options options, Display* _display = nullptr) : HeadlessGame(options), display(_display) {}

    void Step() override;

    std::deque<Frame> frames;

private:
    Display* display;
};

/// One of the times of many frames.
struct Spread {
    static Spread Of(const std::deque<TimedGame::Frame>& frames, float TimedGame::Frame::*time);

    double mean = 0;
    double median = 0;
    /// Only one frame in a hundred takes longer.
    double slow = 0;
    double longest = 0;
};

} // namespace qv
