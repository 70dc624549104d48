/*
 * Takes the share of a panel's area that lies on the canvas as the opacity of the dimming, and as
 * the test of whether a pop-up without a slider is shown. One with a slider goes by whether that
 * is open.
 */
#include "game/ui/common/Backdrop.h"

#include "engine/scene/Scene.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {

std::vector<Rect> Backdrop::ShownPanels()
{
    std::vector<Rect> shown;
    for (const Backdrop* backdrop : FindAll<Backdrop>()) {
        if (!backdrop->IsActiveInHierarchy() || !backdrop->panel->IsActiveInHierarchy())
            continue;
        const Rect now = backdrop->panel->WorldRect();
        if (!backdrop->slider) {
            if (backdrop->Shown() > 0)
                shown.push_back(now);
            continue;
        }
        if (!backdrop->slider->IsOpen())
            continue;
        const Object& moving = backdrop->slider->Owner();
        // The way still to go: a slider at x = -300 bound for 0 shifts the rectangle by 300.
        const Vec2 still = backdrop->slider->Destination() - moving.position;
        shown.push_back({now.min + still, now.max + still});
    }
    return shown;
}

void Backdrop::Update()
{
    if (dims)
        Owner().alpha = Shown();
}

float Backdrop::Shown() const
{
    if (!panel->IsActiveInHierarchy())
        return 0;
    const Rect rect = panel->WorldRect();
    const Rect screen{Vec2(0), CanvasSize()};
    // Without the floor at 0, two negative sides would multiply to a positive area.
    const Vec2 inside = glm::max(rect.Intersection(screen).Size(), Vec2(0));
    const Vec2 size = rect.Size();
    return size.x > 0 && size.y > 0 ? inside.x * inside.y / (size.x * size.y) : 0;
}

} // namespace qv
