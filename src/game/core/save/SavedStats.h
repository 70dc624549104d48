#pragma once

namespace qv {

class Save;
struct StatsData;

/// Brings statistics that no play can have produced back into range, so that the rest of the progress is
/// not lost with them. The file as it was is kept under another name.
void MendImpossibleStats(Save& save);

/// False for statistics that no play can have produced.
bool StatsArePossible(const StatsData& stats);

} // namespace qv
