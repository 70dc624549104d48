#include "engine/core/Log.h"
#include "game/core/save/IDataService.h"
#include "game/core/save/Save.h"
#include "game/core/save/SavedStats.h"

#include <algorithm>
#include <fmt/core.h>

// How the end of a run reaches the statistics and the run's own file once, whatever stops the game in between.

namespace qv {
namespace {

/// Wide enough for any two stored counts.
std::int64_t FinishedRuns(const StatsData& stats)
{
    return std::int64_t{stats.nbDeath} + stats.nbWin;
}

bool Holds(const std::optional<std::vector<std::string>>& list, std::string_view entry)
{
    return list && std::ranges::find(*list, entry) != list->end();
}

} // namespace

// The outcome goes first into the journal, which is emptied only once the statistics and the closed run have
// both landed. So a start that finds it full knows that the game closed or a write failed in between, and
// finishes the job for the files that it names, and for the run's own file only while it holds that run.
void Save::SaveRunOutcome()
{
    Log::Info(fmt::format("A run has ended: {} won and {} lost so far.", statsData.nbWin, statsData.nbDeath));
    std::set<std::string> reach;
    for (const char* file : {SaveFilePath::CURRENT_GAME, SaveFilePath::STATS})
        if (files.State(file) != FileState::refused)
            reach.insert(file);
    journal.Begin(statsData, reach, files.PossibleTexts(SaveFilePath::CURRENT_GAME));
    currentGameData.exist = false;
    files.Ask(SaveFilePath::FINISHED_RUN);
    files.Ask(SaveFilePath::CURRENT_GAME);
    files.Ask(SaveFilePath::STATS);
    Step(false, true, SaveFilePath::FINISHED_RUN);
}

void Save::FinishClosingRun(const std::set<std::string>& waitedBefore)
{
    if (!DataService->Exists(SaveFilePath::FINISHED_RUN))
        return;
    FinishedRunData stored;
    try {
        stored = DataService->LoadData<FinishedRunData>(SaveFilePath::FINISHED_RUN);
    } catch (const Unreadable&) {
        files.Refuse(SaveFilePath::FINISHED_RUN);
        return;
    } catch (const std::exception&) {
        // The service has logged it, and keeps the file aside at its next write: the records stay as they are.
        return;
    }
    const StatsData outcome = stored.Outcome();
    if (!StatsArePossible(outcome)) {
        Log::Error("The statistics of the run that was ending hold values that are out of range.");
        DataService->KeepAside(SaveFilePath::FINISHED_RUN);
        return;
    }
    const std::int64_t ended = FinishedRuns(outcome);
    const std::int64_t counted = FinishedRuns(statsData);
    if (ended == 0)
        return;
    std::set<std::string> reach;
    // Statistics that have counted more runs since come from elsewhere, such as the cloud.
    if (ended >= counted) {
        // Once the closed run's record has landed, or a run begun later has taken its file, the file is not this
        // journal's to close.
        const bool named = !stored.notWrittenTo || Holds(stored.notWrittenTo, SaveFilePath::CURRENT_GAME);
        const bool sameRun = !stored.endedRun || Holds(stored.endedRun, FileWrites::Digest(ToJson(currentGameData)));
        if (named && sameRun)
            reach.insert(SaveFilePath::CURRENT_GAME);
        // Statistics that have counted the run already were written after the outcome, and may hold more. Those
        // that cannot be read now stay named, for a start that can.
        if (ended > counted)
            reach.insert(SaveFilePath::STATS);
    }
    journal.Begin(outcome, reach, stored.endedRun);
    if (reach.empty()) {
        files.Ask(SaveFilePath::FINISHED_RUN);
        return;
    }
    Log::Warning("A run was still ending when the game last stopped, or a write failed: that run is closed now.");
    if (reach.contains(SaveFilePath::STATS)) {
        statsData = outcome;
        // These statistics are newer than any cloud copy of them, unless they were waiting for the cloud when
        // the run was played: then they grew from defaults, and the cloud still holds the real ones.
        if (!waitedBefore.contains(SaveFilePath::STATS))
            waitingForCloud.ReleaseWhenWritten(SaveFilePath::STATS);
        files.Ask(SaveFilePath::STATS);
    }
    if (reach.contains(SaveFilePath::CURRENT_GAME)) {
        currentGameData.exist = false;
        files.Ask(SaveFilePath::CURRENT_GAME);
    }
}

} // namespace qv
