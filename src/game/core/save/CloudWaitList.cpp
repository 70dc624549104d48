/*
 * Tracks which records must not overwrite the cloud copy, using sets of file names. A damaged
 * record stays in waiting until it is removed or until a write marked in releasing lands.
 */
#include "game/core/save/CloudWaitList.h"

#include <algorithm>

namespace qv {

bool CloudWaitList::AnyWaitsForCloud() const
{
    return std::ranges::any_of(waiting, [this](const std::string& file) { return !releasing.contains(file); });
}

bool CloudWaitList::Restore(const CloudWaitData& stored)
{
    waiting.insert(stored.records.begin(), stored.records.end());
    // The set is sorted and free of duplicates, so a stored list of b, a or of a, a differs and is
    // written again.
    return !std::ranges::equal(stored.records, waiting);
}

bool CloudWaitList::Remove(std::string_view file)
{
    unreadable.erase(std::string(file));
    releasing.erase(std::string(file));
    return waiting.erase(std::string(file)) > 0;
}

void CloudWaitList::ReleaseWhenWritten(std::string_view file)
{
    releasing.emplace(file);
}

bool CloudWaitList::Landed(std::string_view file)
{
    const auto found = releasing.find(file);
    if (found == releasing.end())
        return false;
    releasing.erase(found);
    unreadable.erase(std::string(file));
    return waiting.erase(std::string(file)) > 0;
}

void CloudWaitList::Clear()
{
    waiting.clear();
    unreadable.clear();
    releasing.clear();
}

} // namespace qv
