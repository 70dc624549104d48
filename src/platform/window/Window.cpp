/*
 * Draws textured and plain quads into a window through an SDL renderer. The constructor finds out
 * once whether the renderer accepts premultiplied blending, and texture pixels, quad colours and
 * blend modes all follow that answer, so they must change together. Clear, Draw and Present act on
 * the same renderer, and quads cover one another in the order they are drawn.
 */
#include "platform/window/Window.h"

#include "platform/draw/PictureFile.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float ASPECT = 9.0f / 16;
constexpr float DESKTOP_SHARE = 0.9f;
constexpr Pixels SMALLEST_SIZE{180, 320};
constexpr float ICON_WIDTH = 128;

// The source is added as it is, and the destination is weighted by one minus the source's alpha.
const SDL_BlendMode PREMULTIPLIED =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

Bitmap Unmultiplied(Bitmap bitmap)
{
    // Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The lower bound of 1 avoids a division by
    // zero at fully transparent pixels.
    for (Pixel& pixel : bitmap.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = *channel * 255 / std::max<int>(pixel.a, 1);
    return bitmap;
}

class WindowTexture : public Texture {
public:
    WindowTexture(SDL_Renderer* renderer, Pixels size, bool _premultiplied)
        : texture(Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                      SDL_DestroyTexture, "make a texture")),
          premultiplied(_premultiplied)
    {
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
    }

    SDL_Texture* Get() const { return texture.get(); }

    void Write(Pixels topLeft, const Bitmap& bitmap) override
    {
        const SDL_Rect area{topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y};
        // The converted copy lives until the end of this statement, which is enough, as SDL copies
        // the pixels during the call.
        SDL_UpdateTexture(Get(), &area, premultiplied ? bitmap.pixels.data() : Unmultiplied(bitmap).pixels.data(),
                          bitmap.Pitch());
    }

private:
    Owned<SDL_Texture> texture;
    bool premultiplied;
};

Owned<SDL_Window> OpenWindow()
{
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The largest portrait shape that fits the desktop, less a margin. On 1920 by 1080 the height
    // is the limit: 1080 * 0.9 gives about 972, and the width becomes 546.
    const float height = std::min<float>(desktop.h, desktop.w / ASPECT) * DESKTOP_SHARE;
    // Rounding the width down leaves a canvas that fills the window.
    return Own(SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::floor(height) * ASPECT), static_cast<int>(height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
               SDL_DestroyWindow, "open a window");
}

Uint8 ToByte(float share)
{
    // Adding a half rounds to the nearest value, so 0.5 becomes 128.
    return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

Window::Video::Video()
{
    // The hints come before SDL_Init because the video driver is chosen, and may read them, while
    // it starts.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot work without either of these, and its library would say so on standard error.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR") &&
        !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL may also fall back on drivers whose windows nobody can see.
    if (driver.empty() || ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        throw std::runtime_error("cannot open a window: there is no display");
}

// The renderer is made from the window, and setting the blend mode doubles as the test for it: a
// renderer that cannot do it returns an error, and straight alpha is used instead.
Window::Window(const std::filesystem::path& assetFolder)
    : window(OpenWindow()), renderer(Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                                         SDL_DestroyRenderer, "draw in the window")),
      premultiplied(SDL_SetRenderDrawBlendMode(renderer.get(), PREMULTIPLIED) == 0)
{
    const auto icon = PictureFile::Named(assetFolder, "ui/appIcon");
    // The picture is stored premultiplied, while an icon is expected with straight alpha.
    SDL_SetWindowIcon(window.get(), Unmultiplied(icon.Read(icon.LevelFor(ICON_WIDTH))).AsSurface().get());
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_ShowWindow(window.get());
}

void Window::ShowMessage(const std::string& text)
{
    try {
        // Starts video for itself, so a message can be shown even when no window could be opened.
        const Video video;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvane", text.c_str(), nullptr);
    } catch (const std::runtime_error&) {
        // Without a display, the line on standard error is all there is.
    }
}

Vec2 Window::SizeInPoints() const
{
    Pixels size(1);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_RenderPresent(renderer.get());
}

Pixels Window::Size() const
{
    Pixels size(1);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    // At least one pixel each way, so that scaling by this size never meets a zero.
    return glm::max(size, 1);
}

std::unique_ptr<Texture> Window::MakeTexture(Pixels size)
{
    return std::make_unique<WindowTexture>(renderer.get(), size, premultiplied);
}

void Window::Clear()
{
    // SDL clears the whole target whatever clip rectangle the last quad left set.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
}

void Window::Draw(const Quad& quad)
{
    const Pixels corner(quad.clip.min);
    const Pixels extent(quad.clip.Size());
    const SDL_Rect clip{corner.x, corner.y, extent.x, extent.y};
    SDL_RenderSetClipRect(renderer.get(), &clip);

    const SDL_BlendMode blending = premultiplied ? PREMULTIPLIED : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = quad.opaque ? SDL_BLENDMODE_NONE : blending;
    // The cast relies on each texture coming from MakeTexture, which makes only WindowTexture. A
    // quad without one is filled with its colour, and then the blend mode belongs to the renderer
    // instead of the texture.
    SDL_Texture* texture = quad.texture ? static_cast<const WindowTexture*>(quad.texture)->Get() : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer.get(), mode);

    const auto [r, g, b, a] = quad.color;
    // Premultiplied blending needs the colour scaled by its alpha: red 1 at alpha 0.5 is sent as
    // 128 with alpha 128. The cap at 1 matches the clamp that ToByte puts on alpha.
    const float weight = premultiplied ? std::min(a, 1.0f) : 1;
    const SDL_Color color{ToByte(r * weight), ToByte(g * weight), ToByte(b * weight), ToByte(a)};
    const auto [low, high] = quad.source;
    // These run around the rectangle in the same order as the quad's corners, and the two
    // triangles share the diagonal from 0 to 2. The colour's stride of 0 below lets all vertices
    // read the one colour.
    const std::array sources{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometryRaw(renderer.get(), texture, &quad.corners[0].x, sizeof(Vec2), &color, 0, &sources[0].x,
                          sizeof(Vec2), quad.corners.size(), TRIANGLES.data(), TRIANGLES.size(), sizeof(int));
}

} // namespace qv
