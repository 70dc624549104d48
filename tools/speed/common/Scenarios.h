#pragma once

#include "speed/common/TimedGame.h"

/// What is played while the stopwatch runs. Each takes a game that has just started on an empty data folder,
/// and leaves in it only the frames that count.
namespace qv::Scenarios {

/// Eight enemies with special attacks against five powers and a quick hand. Nobody dies.
void BusiestFight(TimedGame& game, Milliseconds duration);
/// Every screen of the title, in every language.
void Menus(TimedGame& game);
/// From the title to a win, with every skill and a hero who cannot lose.
void WholeRun(TimedGame& game);

} // namespace qv::Scenarios
