#pragma once

#include "game/core/Utils.h"

#include <cmath>
#include <vector>

namespace qv {

/// A bag that holds a hundred copies of an entry for each unit of its drop weight, rounded up.
template <class Entry> class WeightedPool {
public:
    explicit WeightedPool(const std::vector<const Entry*>& entries)
    {
        for (const Entry* entry : entries)
            copies.insert(copies.end(), static_cast<size_t>(std::ceil(entry->dropWeight * 100.0f)), entry);
        Utils::Shuffle(copies);
    }

    /// Draws into `result`, never the same entry twice, until that holds `count` or the bag is empty.
    void DrawInto(std::vector<const Entry*>& result, int count)
    {
        while (Count(result) < count && !copies.empty()) {
            result.push_back(Random::Pick(copies));
            std::erase(copies, result.back());
        }
    }

private:
    std::vector<const Entry*> copies;
};

/// The entries of a catalogue that pass a test, in order.
template <class Entry, class Test> std::vector<const Entry*> EntriesWhere(const std::vector<Entry>& catalog, Test test)
{
    std::vector<const Entry*> entries;
    for (const Entry& entry : catalog)
        if (test(entry))
            entries.push_back(&entry);
    return entries;
}

} // namespace qv
