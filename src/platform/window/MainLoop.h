#pragma once

#include "engine/Engine.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/window/Display.h"
#include "platform/window/SystemShell.h"

#include <chrono>

namespace qv {

/// Runs the engine in the window: hands it the events, and paces and shows its frames.
class MainLoop {
public:
    /// Fits the canvas to the window, so make it before the scene is built. There may be no audio device.
    MainLoop(Engine& _engine, Window& _window, const SystemShell& _shell, OpenAlAudio* _audio);

    /// Returns when the player quits.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetAway(bool _away);
    void FitCanvas();
    Vec2 ToScreen(int x, int y) const;

    Engine& engine;
    Window& window;
    const SystemShell& shell;
    OpenAlAudio* audio;
    Display display{window};
    Clock::time_point lastFrame;
    Clock::time_point nextFrame;
    bool away = false;
    bool running = true;
};

} // namespace qv
