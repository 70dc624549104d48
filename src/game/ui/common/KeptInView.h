#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace qv {

/// Marks what a notice must leave in view while it is on the screen, such as the title and the buttons of a
/// screen that has no pop-up to hold them.
class KeptInView : public Component {
public:
    /// The rectangles, in screen points, of those that are shown and at least partly on the screen.
    static std::vector<Rect> Shown();
};

} // namespace qv
