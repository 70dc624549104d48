#pragma once

#include "engine/scene/Object.h"

namespace qv {

/// Whether the object itself has a click, press or tap handler.
bool TakesTaps(const Object& object);

/// A screen point, near its middle, at which the object gets a tap; none when it is hidden, off the screen
/// or covered. An object without a handler counts as tapped with a handler below it, or above it when the
/// finger is on the object.
std::optional<Vec2> FindTapPoint(const Object& object);

/// The object and all that is shown below it, in tree order.
std::vector<Object*> ShownFrom(Object& root);

} // namespace qv
