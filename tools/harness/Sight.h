#pragma once

#include "engine/draw/DrawList.h"

namespace qv {

/// Whether the middle of an item is on the screen and not behind an opaque screen or panel.
bool IsInSight(const DrawList& list, size_t index);

} // namespace qv
