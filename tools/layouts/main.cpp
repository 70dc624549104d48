// Prints the table of starting layouts. Its output is kept in src/game/combat/board/StartingLayouts.inc.

#include "game/combat/board/GridPermutationsGen.h"
#include "game/core/Constants.h"

#include <fmt/core.h>

int main()
{
    using namespace qv;
    constexpr int LAYOUT_COUNT = 503;
    // The counts 7 + 7 + 7 + 7 + 8 make 36, one for each cell of a six by six board.
    const GridPermutationsGen::Repartition repartition{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 8}};

    // Seeded before the layouts are generated, so that a repeated run prints the same table.
    Random::Seed(1);
    fmt::print("// Written by quorvane-layouts. One layout to a line: its six columns, each from the top.\n");
    for (const auto& layout : GridPermutationsGen::GenNonMatchingPerms(LAYOUT_COUNT, repartition, Constants::GRID_SIZE,
                                                                       Constants::MIN_MATCH_SIZE)) {
        std::string row;
        // A space goes in before each column but the first, at cells 6, 12 and so on.
        for (int cell = 0; cell < Count(layout); ++cell)
            row += fmt::format("{}{}", cell > 0 && cell % Constants::GRID_SIZE == 0 ? " " : "", layout[cell]);
        fmt::print("\"{}\",\n", row);
    }
}
