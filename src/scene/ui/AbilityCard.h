#pragma once

#include "scene/kit/Frames.h"

namespace qv {

/// A card that drops from the top of the screen and describes one thing. The item panel and the collection
/// both use it.
struct AbilityCard {
    SlidingPanel& slider;
    Object& panel;
    Image& border;
    Image& icon;
    Text& kind;
    Text& name;
    Text& description;
};

/// `footerHeight` is the room left for buttons at the bottom. The card narrows to keep `leftClear` units at the
/// left edge of the screen free.
AbilityCard AddAbilityCard(Object& parent, std::string name, SlidingPanel::Motion motion, float footerHeight,
                           std::function<void()> onClose, float leftClear = 0);

} // namespace qv
