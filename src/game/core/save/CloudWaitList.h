#pragma once

#include "game/core/save/Records.h"

#include <set>
#include <string>
#include <string_view>

namespace qv {

/// The records whose values on this machine may be worse than the cloud's: those that came back damaged, kept
/// from one start to the next until the cloud copy has given them back, and those that could not be read at
/// this start, which hold nothing worse on the disk and are only held back for as long as the game runs. Neither
/// kind is pushed over the cloud copy.
class CloudWaitList {
public:
    /// Not to be pushed over the cloud copy: a record of either kind, unless its value here is already the one to
    /// keep and only waits to reach its file.
    bool HoldsBack(std::string_view file) const { return unreadable.contains(file) || WaitsForCloud(file); }
    /// To be taken from the cloud copy at start. One that could not be read is not: its file may well hold more
    /// than the cloud, and the next start reads it again.
    bool WaitsForCloud(std::string_view file) const { return waiting.contains(file) && !releasing.contains(file); }
    bool AnyWaitsForCloud() const;
    /// Only those that the list on the disk must name.
    bool Names(std::string_view file) const { return waiting.contains(file); }
    bool IsEmpty() const { return waiting.empty() && unreadable.empty(); }

    void AddDamaged(std::string_view file) { waiting.emplace(file); }
    void AddUnreadable(std::string_view file) { unreadable.emplace(file); }
    /// The records that an earlier start left waiting. True when the list on the disk must be written again.
    bool Restore(const CloudWaitData& stored);
    /// The record need not wait any longer, as when the cloud's value for it cannot be used. True when the list
    /// on the disk changes.
    bool Remove(std::string_view file);
    /// The record leaves the list once its file holds what it holds now, such as the cloud's value.
    void ReleaseWhenWritten(std::string_view file);
    /// Its latest write has landed. True when the list on the disk changes.
    bool Landed(std::string_view file);
    void Clear();

    CloudWaitData Data() const { return {.records = {waiting.begin(), waiting.end()}}; }

private:
    std::set<std::string, std::less<>> waiting;
    std::set<std::string, std::less<>> unreadable;
    std::set<std::string, std::less<>> releasing;
};

} // namespace qv
