#pragma once

namespace qv {

class GameManager;

/// A developer's shortcut to a late dungeon.
namespace TestGame {

/// Sets the skills by the hero level of the debug panel, plays out the rewards of the dungeons to skip
/// without showing them, and continues the run at the start of the next one.
void Start(GameManager& gameManager);

} // namespace TestGame

} // namespace qv
