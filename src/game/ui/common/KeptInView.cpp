/*
 * Searches the scene afresh on each call, so a mark counts as soon as it is active and touches the
 * canvas.
 */
#include "game/ui/common/KeptInView.h"

#include "engine/scene/Scene.h"

namespace qv {

std::vector<Rect> KeptInView::Shown()
{
    const Rect screen{Vec2(0), CanvasSize()};
    std::vector<Rect> shown;
    for (const KeptInView* kept : FindAll<KeptInView>())
        if (const Rect rect = kept->Owner().WorldRect(); kept->IsActiveInHierarchy() && rect.Intersects(screen))
            shown.push_back(rect);
    return shown;
}

} // namespace qv
