#include "game/ui/common/SlidingPanel.h"

#include "engine/async/Tween.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace qv {

const SlidingPanel::Motion SlidingPanel::ROOM_DIALOG{.parked = {.share = {-1, 0}}, .blocksRoom = true};
const SlidingPanel::Motion SlidingPanel::BOTTOM_PANEL{.parked = {{0, -0.5f}, {0, -100}}, .seconds = 0.3f};

void SlidingPanel::Open()
{
    if (motion.blocksRoom)
        gameManager->blockingPanelOpen = true;
    SetOpen(true);
    Tween::Move(*this, destination, motion.seconds);
}

void SlidingPanel::Close()
{
    if (motion.blocksRoom)
        gameManager->blockingPanelOpen = false;
    SlideOut();
}

void SlidingPanel::SlideOut()
{
    SetOpen(false);
    Tween::Move(*this, destination, motion.seconds);
}

void SlidingPanel::Park()
{
    SetOpen(false);
    Owner().position = destination;
}

void SlidingPanel::Update()
{
    // Another panel may have been opened over this one and closed again.
    if (isOpen && motion.blocksRoom)
        gameManager->blockingPanelOpen = true;
    // The window has changed its shape.
    if (destination != Destination()) {
        SetOpen(isOpen);
        Owner().position = destination;
    }
}

void SlidingPanel::SetOpen(bool open)
{
    Tween::Cancel(*this);
    isOpen = Owner().interactive = open;
    destination = Destination();
}

Vec2 SlidingPanel::Destination() const
{
    const Place& place = isOpen ? motion.shown : motion.parked;
    // Sideways it goes past the screen, which may be wider than the canvas.
    return place.share * Vec2(ScreenSize().x, CanvasSize().y) + place.offset;
}

} // namespace qv
