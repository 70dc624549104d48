#pragma once

#include "game/core/Utils.h"

#include <map>
#include <vector>

/// The layouts that fights start from, and the generator that made them. None holds a run, and each
/// spreads its five values as evenly as 36 cells allow.
namespace qv::GridPermutationsGen {

/// A value for each cell, column after column, each from the top.
using Layout = std::vector<int>;
/// How often each value occurs.
using Repartition = std::map<int, int>;

/// The stored layouts, with values from 1 to 5.
extern const std::vector<Layout> nonMatchingPerms;

const Layout& GetRandomNonMatchingGripPerm();

/// Draws until it has `nb` different layouts without a run, so there must be that many.
std::vector<Layout> GenNonMatchingPerms(int nb, const Repartition& repartition, int gridSize, int minForMatch);
bool TestPermutationContainMatch(const Layout& permutation, int gridSize, int minForMatch);
/// Logs one random layout and whether it holds a run.
void GenTestPrint(int gridSize, const Repartition& repartition, int minForMatch);

/// Each key as often as its count says, in random order.
template <class Key> std::vector<Key> GetRandomSortedList(const std::map<Key, int>& elementsWithOccurrences)
{
    std::vector<Key> list;
    for (const auto& [key, count] : elementsWithOccurrences)
        list.insert(list.end(), std::max(count, 0), key);
    return Utils::Shuffle(list);
}

} // namespace qv::GridPermutationsGen
