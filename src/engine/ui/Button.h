#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

#include <functional>

namespace qv {

/// Runs an action when its object is clicked, and shows on its face that it is held, disabled or selected.
class Button : public Component, public ClickHandler {
public:
    std::function<void()> onClick;
    /// A child that holds the button's look. The button owns its scale and alpha.
    Handle<Object> face;

    /// Shows the button's state on its face. Without it, a disabled face is only translucent.
    std::function<void(const Button&)> showState;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool _interactable);
    /// Marks the chosen one of a set of buttons. It stays clickable.
    bool IsSelected() const { return selected; }
    void SetSelected(bool _selected);

private:
    void OnClick() override;
    void OnHeldChanged(bool held) override;

    void ShowState();

    bool interactable = true;
    bool selected = false;
};

} // namespace qv
