#pragma once

#include <optional>
#include <string>

namespace qv {

class Save;
struct CurrentGameData;

/// What keeps a saved run from being played, in words for the log, or none when it is sound or there is
/// no run. The catalogues must have been created.
std::optional<std::string> FindFlawInSavedRun(const CurrentGameData& run);

/// Gives up a saved run that cannot be played, keeping its file under another name.
void DiscardUnplayableRun(Save& save);

} // namespace qv
