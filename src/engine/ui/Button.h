#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

#include <functional>

namespace qv {

/// Runs an action when its object is clicked, and shows on its face that it is held or disabled.
class Button : public Component, public ClickHandler {
public:
    std::function<void()> onClick;
    /// A child that holds the button's look. The button owns its scale and alpha.
    Handle<Object> face;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool _interactable);

private:
    void OnClick() override;
    void OnHeldChanged(bool held) override;

    bool interactable = true;
};

} // namespace qv
