#pragma once

#include "scene/kit/Widgets.h"

namespace qv {

struct Bar {
    Object& trough;
    /// Its horizontal scale is the share that is filled.
    Object& fill;
};

Bar AddBar(Object& parent, std::string name, const Box& box, Color color);

/// A dark pill with a picture at its left end. Returns the label next to the picture.
Text& AddAmount(Object& parent, std::string name, std::string_view picture, const Box& box);

/// A gold button with an action's name at the left and its price at the right. Returns the price's label.
Text& AddPriceButton(Object& parent, std::string name, Vec2 at, const std::string& key, std::string_view currency,
                     std::function<void()> onClick);

} // namespace qv
