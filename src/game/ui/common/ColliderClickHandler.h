#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

#include <functional>

namespace qv {

/// Relays a tap on its object's collider. It tests nothing; that is up to the handlers.
class ColliderClickHandler : public Component, public TapHandler {
public:
    explicit ColliderClickHandler(std::function<void()> _clickEvent) : clickEvent(std::move(_clickEvent)) {}

    std::function<void()> clickEvent;

private:
    void OnTap() override
    {
        if (clickEvent)
            clickEvent();
    }
};

} // namespace qv
