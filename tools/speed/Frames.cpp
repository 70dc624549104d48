// Plays a scenario in the real window, with real sound and real saving, as fast as it will go, and prints how
// long its frames took.

#include "engine/core/Log.h"
#include "harness/TempFolder.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/window/Display.h"
#include "speed/common/Scenarios.h"

#include <map>

namespace {

using namespace qv;
using Frame = TimedGame::Frame;

// In milliseconds, like the times of a frame. A frame of exactly this length is not late.
constexpr double FRAME_BUDGET = 16;

// The keys are the words accepted on the command line. The fight needs a lambda to fix its
// duration, since a scenario here takes only the game.
const std::map<std::string, void (*)(TimedGame&)> SCENARIOS{
    {"fight", [](TimedGame& game) { Scenarios::BusiestFight(game, 1min); }},
    {"menus", Scenarios::Menus},
    {"run", Scenarios::WholeRun},
};

// The member pointer selects which of a frame's times the row is about.
void PrintRow(std::string_view name, const std::deque<Frame>& frames, float Frame::*time)
{
    const Spread spread = Spread::Of(frames, time);
    const auto late = std::ranges::count_if(frames, [time](const Frame& frame) { return frame.*time > FRAME_BUDGET; });
    fmt::print("  {:<22} median {:5.2f} ms, 99 % within {:5.2f} ms, longest {:5.1f} ms, {} over {} ms\n", name,
               spread.median, spread.slow, spread.longest, late, FRAME_BUDGET);
}

void Measure(void (*scenario)(TimedGame&))
{
    // SDL reads this hint when it creates a renderer, so it has to precede the window. With vsync
    // on, the whole-frame time would show the screen's refresh rather than the work.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Leaves Ctrl+C to end the program at once, instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The order of these locals matters: the game holds pointers to the display and the audio, so
    // it comes last and is destroyed first, and the folder outlives them all.
    const TempFolder folder;
    Window window(Installation::AssetFolder());
    Display display(window);
    OpenAlAudio audio(Installation::AssetFolder());
    TimedGame game({.dataDir = folder.Path(),
                    .size = window.Size(),
                    .flushing = DiskStorage::Flushing::inBackground,
                    .audio = &audio},
                   &display);
    scenario(game);

    // Frames behind the black screen or with nothing new to show would pull the times down. If
    // none remain, Spread::Of throws.
    std::erase_if(game.frames, [](const Frame& frame) { return !frame.visible || !frame.drawn; });
    fmt::print("  {} visible frames at {}x{}\n", game.frames.size(), window.Size().x, window.Size().y);
    PrintRow("rules and draw list", game.frames, &Frame::rules);
    PrintRow("game's thread", game.frames, &Frame::busy);
    PrintRow("whole frame", game.frames, &Frame::elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 2 || !SCENARIOS.contains(argv[1]))
            throw std::runtime_error("usage: quorvane-frames fight|menus|run");
        Measure(SCENARIOS.at(argv[1]));
        return Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
