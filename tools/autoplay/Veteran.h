#pragma once

namespace qv {

class Save;

/// Turns the save of a running game into that of someone who has played long enough to own every skill and
/// to have unlocked and found every power.
void MakeVeteran(Save& save);

} // namespace qv
