#pragma once

#include "engine/scene/Object.h"
#include "game/ui/common/SlidingPanel.h"

#include <vector>

namespace qv {

/// Stands behind a pop-up. As the pop-up comes into view it darkens the screen behind it, so that its edges
/// stand out from the scene; it takes no pointer, so every tap that the pop-up lets through still passes.
/// It also tells what the pop-ups on the screen now cover, for notices that should keep clear of them.
class Backdrop : public Component {
public:
    /// Darkens its own object, a fill as large as the screen, when `dims`. The panel of a pop-up that slides
    /// has the slider among its parents.
    Backdrop(Object& _panel, SlidingPanel* _slider, bool _dims) : panel(_panel), slider(_slider), dims(_dims) {}

    /// The rectangles, in screen points, of the pop-ups that are on the screen: of one that slides, where it
    /// comes to rest; one that is leaving counts no more.
    static std::vector<Rect> ShownPanels();

private:
    void Update() override;
    /// How much of the panel is on the screen, from 0 to 1.
    float Shown() const;

    Handle<Object> panel;
    Handle<SlidingPanel> slider;
    bool dims;
};

} // namespace qv
