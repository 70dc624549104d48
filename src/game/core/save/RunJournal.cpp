/*
 * Keeps a finished run's outcome with the files still lacking it; that set alone decides whether
 * the journal is full, and Reached shrinks it file by file.
 */
#include "game/core/save/RunJournal.h"

namespace qv {

void RunJournal::Begin(const StatsData& _outcome, std::set<std::string> files,
                       std::optional<std::vector<std::string>> _runTexts)
{
    outcome = _outcome;
    missingFrom = {files.begin(), files.end()};
    runTexts = std::move(_runTexts);
}

void RunJournal::Clear()
{
    // The old outcome stays, but Data ignores it while no file is missing.
    missingFrom.clear();
    runTexts.reset();
}

bool RunJournal::Reached(std::string_view file)
{
    const auto found = missingFrom.find(file);
    if (found == missingFrom.end())
        return false;
    missingFrom.erase(found);
    return true;
}

FinishedRunData RunJournal::Data() const
{
    if (missingFrom.empty())
        return {};
    return {outcome, {missingFrom.begin(), missingFrom.end()}, runTexts};
}

} // namespace qv
