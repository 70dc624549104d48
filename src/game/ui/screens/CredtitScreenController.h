#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ports/Shell.h"

#include <algorithm>

namespace qv {

/// The credits, which scroll with the finger as far as their end.
class CredtitScreenController : public Component, public DragHandler {
public:
    /// Hangs from the top of its parent, through which it is seen.
    Handle<Object> scrollingContainer;

    void OpenLink(const std::string& url)
    {
        if (!Engine::Current().ports.shell.OpenLink(url))
            Log::Error("Unable to open " + url);
    }

private:
    void OnDrag(const PointerEvent& eventData) override
    {
        const float hidden = std::max(scrollingContainer->size.y - scrollingContainer->Parent()->Size().y, 0.0f);
        scrollingContainer->position.y = std::clamp(scrollingContainer->position.y + eventData.delta.y, 0.0f, hidden);
    }
};

} // namespace qv
