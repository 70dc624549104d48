#pragma once

namespace qv {

class Save;

/// Brings statistics that no play can have produced back into range, so that the rest of the progress is
/// not lost with them. The file as it was is kept under another name.
void MendImpossibleStats(Save& save);

} // namespace qv
