/*
 * Resizes its panel whenever the footer appears or goes.
 */
#include "game/ui/common/FitsFooter.h"

#include <algorithm>

namespace qv {

void FitsFooter::Update()
{
    const bool shown = std::ranges::any_of(footer, [](const Handle<Object>& part) { return part->IsActive(); });
    const float height = shown ? fullHeight : fullHeight - footerHeight;
    Object& panel = Owner();
    if (panel.size.y == height)
        return;
    // Holds the bottom edge: losing 100 at a pivot of 0.5 lowers the position by 50.
    panel.position.y += (height - panel.size.y) * panel.pivot.y;
    panel.size.y = height;
}

} // namespace qv
