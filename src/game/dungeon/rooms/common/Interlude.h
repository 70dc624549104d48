#pragma once

#include "engine/async/Wait.h"

#include <functional>
#include <string>

namespace qv {

class GameManager;

/// Time passing behind the black screen: a night's sleep, a healing, a repair.
struct Interlude {
    std::vector<std::string> lines{".", ". .", ". . .", ". . . ."};
    Milliseconds timePerLine = 100ms;
    /// Runs once the screen is black.
    std::function<void()> begin{};
    /// Runs after the last line, before the screen clears.
    std::function<void()> finish{};
};

/// Blocks the room, fades to black, shows the lines in turn, fades back and frees the room.
Task PlayInterlude(Handle<GameManager> gameManager, Interlude interlude);

} // namespace qv
