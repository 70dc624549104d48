#pragma once

#include <string>

namespace qv {

class Object;

/// A frame the size of the shortest screen for what belongs with the bottom panels, in a parent as large
/// as the screen. On a taller screen it stands on a margin that grows with the extra height, so that its
/// content keeps the layout of the shortest screen and stays beside the room, which comes down as far.
Object& AddPanelDock(Object& parent, std::string name = "dock");

} // namespace qv
