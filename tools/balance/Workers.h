#pragma once

#include "balance/Trial.h"

namespace qv {

/// Plays a trial once for each seed, every one in a process of its own, since a process holds one engine.
/// A seed that fails is reported in the log and left out, and its data folder is kept.
std::vector<Career> PlaySeeds(const Trial& trial, unsigned firstSeed, int seedCount, int processCount);

} // namespace qv
