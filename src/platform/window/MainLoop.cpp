/*
 * Alternates between emptying the event queue and running one frame. Events feed the engine's
 * input or change the state of the loop; while it is away it blocks on events and runs no frames.
 * Resizing, exposure and each change of away make the display forget its picture, so that the next
 * frame is presented even if its list is the same.
 */
#include "platform/window/MainLoop.h"

#include <thread>
#include <utility>

namespace qv {

MainLoop::MainLoop(Engine& _engine, Window& _window, const SystemShell& _shell, OpenAlAudio* _audio)
    : engine(_engine), window(_window), shell(_shell), audio(_audio)
{
    FitCanvas();
}

void MainLoop::Run()
{
    lastFrame = nextFrame = Clock::now();
    while (running) {
        SDL_Event event;
        while (running && (away ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            Handle(event);
        if (running && !away)
            RunFrame();
    }
}

void MainLoop::RunFrame()
{
    const auto now = Clock::now();
    // The step spans from the start of the previous frame to the start of this one, so sleeping
    // and drawing are counted in it.
    engine.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    display.Show(engine.Draw());

    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(shell.TargetFrameRate(), 1);
    // A late frame restarts the schedule from now, or a burst of short frames would follow it. At
    // 60 frames a second, with nextFrame at 100 ms, a frame done at 110 sleeps until 116.7, while
    // one done at 130 goes on at once.
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void MainLoop::Handle(const SDL_Event& event)
{
    // SDL reports the first finger as the mouse, and follows a held button beyond the window.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.input.Press(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            engine.input.Move(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.input.Release(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_TEXTINPUT: engine.input.Type(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            engine.input.Type("\b");
        break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: SetAway(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetAway(false); break;
    case SDL_RENDER_DEVICE_RESET: display.ForgetTextures(); break;
    case SDL_QUIT: running = false; break;
    }
}

void MainLoop::HandleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: FitCanvas(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetAway(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetAway(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
    }
}

void MainLoop::SetAway(bool _away)
{
    // Minimizing and hiding may both be reported for one change; only the first has an effect.
    if (std::exchange(away, _away) == _away)
        return;
    if (audio)
        audio->SetPaused(away);
    // Restarting the clock keeps the time spent away out of the next step.
    lastFrame = nextFrame = Clock::now();
    display.ForgetPicture();
}

void MainLoop::FitCanvas()
{
    const Vec2 size(window.Size());
    engine.scene.FitWindow(size);
    display.ForgetPicture();
}

Vec2 MainLoop::ToScreen(int x, int y) const
{
    const Vec2 size(window.Size());
    // The mouse comes in points and the viewport works in pixels. With two pixels to a point, x =
    // 10 becomes 10.5 * 2 = 21, the middle of that point.
    return Viewport(CanvasSize(), size, ScreenSize().x)
        .toPixels.Unmap((Vec2(x, y) + 0.5f) * size / window.SizeInPoints());
}

} // namespace qv
