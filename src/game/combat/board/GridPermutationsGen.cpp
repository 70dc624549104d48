/*
 * Stores starting layouts and holds the tools to generate and test such layouts. The generator
 * shuffles a fixed stock of values and throws away any result that repeats an earlier one or holds
 * a run. A layout is a flat list, so columns and rows differ only in where they start and how far
 * apart their cells lie.
 */
#include "game/combat/board/GridPermutationsGen.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace qv::GridPermutationsGen {
namespace {

/// Each row is a digit for each cell, with a space between the columns.
std::vector<Layout> ParseLayouts(std::initializer_list<std::string_view> rows)
{
    // The text "12 34" becomes 1, 2, 3, 4. Characters are not checked, so the rows may hold only
    // digits and spaces.
    std::vector<Layout> layouts;
    for (const std::string_view row : rows) {
        Layout& layout = layouts.emplace_back();
        for (const char digit : row)
            if (digit != ' ')
                layout.push_back(digit - '0');
    }
    return layouts;
}

bool LineHoldsRun(const Layout& layout, int first, int stride, int length, int minForMatch)
{
    int run = 1;
    // For first 2, stride 6 and length 6 this compares cells 8, 14, 20, 26 and 32, each with the
    // one before it.
    for (int cell = first + stride; cell < first + stride * length; cell += stride) {
        run = layout[cell] == layout[cell - stride] ? run + 1 : 1;
        if (run >= minForMatch)
            return true;
    }
    return false;
}

} // namespace

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const std::vector<Layout> nonMatchingPerms = ParseLayouts({
#include "game/combat/board/StartingLayouts.inc"
});

const Layout& GetRandomNonMatchingGripPerm()
{
    return nonMatchingPerms[Random::Range(0, Count(nonMatchingPerms))];
}

bool TestPermutationContainMatch(const Layout& permutation, int gridSize, int minForMatch)
{
    // The first call tests column i, the second row i. The layout needs gridSize * gridSize
    // values.
    for (int i = 0; i < gridSize; ++i)
        if (LineHoldsRun(permutation, i * gridSize, 1, gridSize, minForMatch) ||
            LineHoldsRun(permutation, i, gridSize, gridSize, minForMatch))
            return true;
    return false;
}

std::vector<Layout> GenNonMatchingPerms(int nb, const Repartition& repartition, int gridSize, int minForMatch)
{
    std::vector<Layout> layouts;
    while (Count(layouts) < nb) {
        Layout candidate = GetRandomSortedList(repartition);
        if (!Contains(layouts, candidate) && !TestPermutationContainMatch(candidate, gridSize, minForMatch))
            layouts.push_back(std::move(candidate));
    }
    return layouts;
}

void GenTestPrint(int gridSize, const Repartition& repartition, int minForMatch)
{
    const Layout layout = GetRandomSortedList(repartition);
    std::string text;
    // Breaks the text after each gridSize values, so a printed line is a column of the board.
    for (int i = 0; i < Count(layout); ++i)
        text += fmt::format("{}{}", layout[i], (i + 1) % gridSize == 0 ? "\n" : "");
    const bool holdsRun = TestPermutationContainMatch(layout, gridSize, minForMatch);
    Log::Info(fmt::format("{}\nres : {}", text, holdsRun ? "True" : "False"));
}

} // namespace qv::GridPermutationsGen
