#pragma once

#include "platform/Sdl.h"
#include "platform/draw/Surface.h"

namespace qv {

/// The game's window, as a surface to draw on.
class Window : public Surface {
public:
    /// Throws when there is no display.
    explicit Window(const std::filesystem::path& assetFolder);

    /// In a box of its own, which needs no window; nothing when there is no display.
    static void ShowMessage(const std::string& text);

    /// In the units of mouse positions, which may be several pixels each.
    Vec2 SizeInPoints() const;
    void Present();

    Pixels Size() const override;
    std::unique_ptr<Texture> MakeTexture(Pixels size) override;
    void Clear() override;
    void Draw(const Quad& quad) override;

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    /// Without any OpenGL, SDL cannot blend colours that are multiplied by their alpha.
    bool premultiplied;
};

} // namespace qv
