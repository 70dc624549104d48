#pragma once

#include "game/core/save/Records.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// The journal of the run being closed: the statistics that the run leaves, the files that do not hold that
/// outcome yet, and what the run's own file held while the run was open. It is written before either file, and
/// emptied once both hold the outcome, so that a start that finds it full can finish closing that run, and only
/// that one.
class RunJournal {
public:
    /// Starts closing a run whose outcome must reach these files, or takes up at start a journal that was left
    /// full. `runTexts` are the digests of the texts that the run's file may hold while the run is still open.
    void Begin(const StatsData& outcome, std::set<std::string> files, std::optional<std::vector<std::string>> runTexts);
    /// Forgets the run, as a reset does.
    void Clear();

    bool MustReach(std::string_view file) const { return missingFrom.contains(file); }
    bool IsEmpty() const { return missingFrom.empty(); }
    /// The file now holds the outcome. True when that changes the journal, which is then to be written.
    bool Reached(std::string_view file);
    /// The text of the journal as it stands: empty once every file holds the outcome.
    FinishedRunData Data() const;

private:
    StatsData outcome;
    std::set<std::string, std::less<>> missingFrom;
    /// None for a journal from before these were kept, which closes whatever run the file holds.
    std::optional<std::vector<std::string>> runTexts;
};

} // namespace qv
