/*
 * Turns clicks and holds into the action and a look: the setters store a flag and refresh through
 * `ShowState`, while holding changes only the scale.
 */
#include "engine/ui/Button.h"

namespace qv {
namespace {

constexpr float HELD_SCALE = 0.93f;
constexpr float DISABLED_ALPHA = 0.45f;

} // namespace

void Button::SetInteractable(bool _interactable)
{
    interactable = _interactable;
    ShowState();
}

void Button::SetSelected(bool _selected)
{
    selected = _selected;
    ShowState();
}

void Button::ShowState()
{
    // A custom `showState` replaces the alpha change altogether, so any dimming is then up to it.
    if (showState)
        showState(*this);
    else if (face)
        face->alpha = interactable ? 1 : DISABLED_ALPHA;
}

void Button::OnClick()
{
    // A copy, because the action may give the button another one.
    if (const auto action = onClick; interactable && action)
        action();
}

void Button::OnHeldChanged(bool held)
{
    if (face)
        face->scale = Vec2(held && interactable ? HELD_SCALE : 1);
}

} // namespace qv
