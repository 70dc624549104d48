#include "game/core/save/Save.h"

#include <array>

// How the save's writes go: which wait for which, and the step that starts what may go.

namespace qv {
namespace {

/// The game's own files, written before any record, since records may wait for the first two.
constexpr std::array OWN_FILES{SaveFilePath::FINISHED_RUN, SaveFilePath::CLOUD_WAIT, SaveFilePath::CLOUD_COPY};

} // namespace

bool Save::Request(const char* file)
{
    files.Ask(file);
    // The time record is written every second, so it would try again what fails far too often to be read in the
    // log; it tries itself again all the same.
    Step(false, file != std::string_view(SaveFilePath::TIME), file);
    const FileState state = files.State(file);
    return state == FileState::clean || state == FileState::underWay;
}

void Save::TakeLandings(bool waitForAll)
{
    Step(waitForAll, false);
}

void Save::Step(bool waitForAll, bool retryFailed, std::string_view asked)
{
    if (loading)
        return;
    for (const std::string& file : files.TakeLandings(waitForAll))
        Landed(file);
    if (retryFailed)
        for (const std::string& file : files.Failed())
            if (file != asked)
                files.Ask(file);

    // Each pass writes what may go; a landing may let more go, or ask for the journal or the waiting list.
    for (bool wrote = true; wrote;) {
        wrote = false;
        const auto writeIfReady = [this, &wrote](const char* file) {
            if (files.State(file) != FileState::toWrite || MustWait(file))
                return;
            wrote = true;
            if (files.Write(file, TextOf(file)) == FileState::clean)
                Landed(file);
        };
        for (const char* file : OWN_FILES)
            writeIfReady(file);
        ForEachRecord(*this, [&](const char* file, const char*, const auto&, const auto&) { writeIfReady(file); });
    }
}

// A damaged record's defaults wait until the waiting list that names it has landed: a game closed before then
// finds the damage again at its next start, rather than defaults that nothing waits to mend.
//
// The files of a run being closed wait for the journal that holds its outcome while that journal is on its way.
// One that could not be written holds nothing back, or the run's end would wait for it as long as the game runs;
// then the run's own file waits for the statistics instead, so that the run is never closed before it is counted.
bool Save::MustWait(std::string_view file) const
{
    const FileState list = files.State(SaveFilePath::CLOUD_WAIT);
    if (waitingForCloud.Names(file) &&
        (list == FileState::toWrite || list == FileState::underWay || list == FileState::failed))
        return true;
    if (!journal.MustReach(file))
        return false;
    const FileState journalState = files.State(SaveFilePath::FINISHED_RUN);
    if (journalState == FileState::toWrite || journalState == FileState::underWay)
        return true;
    return journalState != FileState::clean && file == SaveFilePath::CURRENT_GAME &&
           journal.MustReach(SaveFilePath::STATS);
}

void Save::Landed(std::string_view file)
{
    if (waitingForCloud.Landed(file))
        files.Ask(SaveFilePath::CLOUD_WAIT);
    if (journal.Reached(file))
        files.Ask(SaveFilePath::FINISHED_RUN);
}

std::string Save::TextOf(std::string_view wanted) const
{
    if (wanted == SaveFilePath::FINISHED_RUN)
        return ToJson(journal.Data());
    if (wanted == SaveFilePath::CLOUD_WAIT)
        return ToJson(waitingForCloud.Data());
    if (wanted == SaveFilePath::CLOUD_COPY)
        return ToJson(cloudCopy);
    std::string text;
    ForEachRecord(*this, [&](const char* file, const char*, const auto& record, const auto&) {
        if (file == wanted)
            text = ToJson(record);
    });
    return text;
}

} // namespace qv
