/*
 * Skips a list equal to the last one presented; dropping the renderer also drops that record, so
 * the next Show redraws.
 */
#include "platform/window/Display.h"

#include "platform/Installation.h"

namespace qv {

bool Display::Show(const DrawList& list)
{
    if (list == shown)
        return false;
    if (!renderer)
        renderer.emplace(window, Installation::AssetFolder());
    renderer->Draw(list);
    window.Present();
    shown = list;
    return true;
}

void Display::ForgetTextures()
{
    renderer.reset();
    ForgetPicture();
}

} // namespace qv
