#pragma once

#include "platform/draw/Renderer.h"
#include "platform/window/Window.h"

namespace qv {

/// Puts draw lists into the window, sparing the work for one that it already shows.
class Display {
public:
    explicit Display(Window& _window) : window(_window) {}

    /// False when there was nothing to do.
    bool Show(const DrawList& list);
    /// For when the system may have spoilt what the window shows.
    void ForgetPicture() { shown.reset(); }
    /// For when the graphics card has lost its memory.
    void ForgetTextures();

private:
    Window& window;
    std::optional<Renderer> renderer;
    std::optional<DrawList> shown;
};

} // namespace qv
