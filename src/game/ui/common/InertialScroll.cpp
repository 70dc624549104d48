/*
 * Moves the content with the drag and turns a fast release into a glide. `OnDrag` notes the time
 * and height before each move, `OnEndDrag` works out a speed from them, and `Update` spends it
 * frame by frame.
 */
#include "game/ui/common/InertialScroll.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float INERTIA_PER_SPEED = 0.4f;
constexpr float LEAST_INERTIA = 800;
constexpr float MOST_INERTIA = 1000;
constexpr float INERTIA_KEPT_PER_FRAME = 0.9f;

} // namespace

void InertialScroll::OnDrag(const PointerEvent& eventData)
{
    if (!CanMove())
        return;
    underInertia = false;
    previousDragPosTime = Time::Now();
    previousDragPos = content->position.y;
    content->position.y = std::clamp(content->position.y + eventData.delta.y, lowest, highest);
}

void InertialScroll::OnEndDrag(const PointerEvent&)
{
    // A release in the frame of the last move counts as one frame after it.
    const float seconds = std::max(static_cast<float>(Time::Now() - previousDragPosTime), Time::Delta());
    if (!CanMove() || seconds <= 0)
        return;
    // A release at 2000 units a second gives 800, just enough to glide; from 2500 up it stays at
    // 1000.
    dragInertia =
        std::clamp((content->position.y - previousDragPos) / seconds * INERTIA_PER_SPEED, -MOST_INERTIA, MOST_INERTIA);
    underInertia = std::abs(dragInertia) >= LEAST_INERTIA;
    velocity = 0;
}

void InertialScroll::Update()
{
    if (!underInertia || !CanMove())
        return;
    float& height = content->position.y;
    height = std::clamp(SmoothDamp(height, height + dragInertia, velocity, smoothTime, Time::Delta()), lowest, highest);
    dragInertia *= INERTIA_KEPT_PER_FRAME;
    // The clamp returns the bound itself, so exact comparison is enough to end the glide there.
    underInertia = height != lowest && height != highest && std::abs(velocity) > 1;
}

} // namespace qv
