#include "scene/ui/hud/PanelDock.h"

#include "game/core/TallScreen.h"
#include "scene/kit/Widgets.h"

namespace qv {

Object& AddPanelDock(Object& parent, std::string name)
{
    // Anchored and pivoted at the same share of their heights, the dock stands on that share of the extra.
    constexpr Vec2 STANDS_AT{0.5f, TallScreen::BOTTOM_MARGIN_SHARE};
    Object& dock = AddBox(parent, std::move(name), {Vec2(0), {CANVAS_WIDTH, MIN_CANVAS_HEIGHT}, STANDS_AT});
    dock.pivot = STANDS_AT;
    return dock;
}

} // namespace qv
