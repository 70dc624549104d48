/*
 * Turns the careers of each row into Markdown tables on standard output. Small helpers narrow a
 * list of runs or fights and boil it down to the text of one cell, either a share in percent or a
 * spread. The printing functions choose the lists and measures for their columns and pass the
 * finished cells on line by line. An empty list becomes "-", so a column without data needs no
 * special case.
 */
#include "balance/Report.h"

#include "engine/core/Lists.h"
#include "game/dungeon/Biomes.h"

#include <fmt/format.h>

namespace qv::Report {
namespace {

using Sample = std::vector<float>;
using Cells = std::vector<std::string>;

void PrintLine(const Cells& cells)
{
    fmt::print("| {} |\n", fmt::join(cells, " | "));
}

void PrintHead(std::string_view title, const Cells& columns)
{
    fmt::print("\n### {}\n\n", title);
    PrintLine(columns);
    // The line of dashes needs one cell for each column, or Markdown does not take what follows
    // for a table.
    PrintLine(Cells(columns.size(), "---"));
}

std::string Spread(Sample sample)
{
    // Without this, size() - 1 would wrap around and index far outside the sample.
    if (sample.empty())
        return "-";
    std::ranges::sort(sample);
    // Takes the nearest entry and does not interpolate. With 40 sorted values, the median is at
    // index 20 (19.5 rounded), and the other two are at 4 and 35.
    const auto at = [&sample](float share) { return sample[std::lround(share * (sample.size() - 1))]; };
    return fmt::format("{:.0f} ({:.0f}-{:.0f})", at(0.5f), at(0.1f), at(0.9f));
}

template <class List, class Test> std::string Share(const List& list, const Test& test)
{
    // The 100.0 keeps the division from being cut to whole numbers: 1 of 3 gives "33 %".
    return list.empty() ? "-" : fmt::format("{:.0f} %", 100.0 * std::ranges::count_if(list, test) / list.size());
}

template <class List, class Measure> std::string SpreadOf(const List& list, const Measure& measure)
{
    Sample sample;
    for (const auto& entry : list)
        sample.push_back(static_cast<float>(std::invoke(measure, entry)));
    // Through std::invoke, the measure may be a member such as &FightResult::seconds as well as a
    // function.
    return Spread(sample);
}

template <class List, class Test> List Those(List list, const Test& test)
{
    std::erase_if(list, std::not_fn(test));
    return list;
}

/// Of every career that lasted so long, the run with that index.
std::vector<RunResult> RunsAt(const Row& row, size_t index)
{
    std::vector<RunResult> runs;
    for (const Career& career : row.careers)
        if (index < career.size())
            runs.push_back(career[index]);
    return runs;
}

std::vector<FightResult> FightsOf(const Row& row, bool bosses)
{
    std::vector<FightResult> fights;
    for (const Career& career : row.careers)
        for (const RunResult& run : career)
            std::ranges::copy_if(run.fights, std::back_inserter(fights),
                                 [bosses](const FightResult& fight) { return fight.isBoss == bosses; });
    return fights;
}

auto Passed(int dungeons)
{
    // Dungeons count from 0, so a run that ended at index 1 has passed one dungeon.
    return [dungeons](const RunResult& run) { return run.lastDungeon >= dungeons; };
}

int DungeonReached(const RunResult& run)
{
    return run.lastDungeon + 1;
}

} // namespace

void PrintRuns(const std::vector<Row>& rows)
{
    PrintHead("Single runs", {"player", "seeds", "beats boss 1", "passes dungeon 4", "wins", "dungeon reached",
                              "earns a level", "hero level after", "ordinary fight, s", "dungeon 1, s", "win, min"});
    for (const Row& row : rows) {
        const auto runs = RunsAt(row, 0);
        // The time for dungeon 1 comes only from runs that passed it, and the length of a win only
        // from won runs. Others hold 0 or the time of a defeat, which would distort the spread.
        PrintLine({row.trial.name, std::to_string(runs.size()), Share(runs, Passed(1)), Share(runs, Passed(4)),
                   Share(runs, &RunResult::won), SpreadOf(runs, DungeonReached),
                   Share(runs, [](const RunResult& run) { return run.heroLevel > 1; }),
                   row.trial.everySkill ? "-" : SpreadOf(runs, &RunResult::heroLevel),
                   SpreadOf(FightsOf(row, false), &FightResult::seconds),
                   SpreadOf(Those(runs, Passed(1)), &RunResult::firstDungeonSeconds),
                   SpreadOf(Those(runs, &RunResult::won), [](const RunResult& run) { return run.seconds / 60; })});
    }
}

void PrintTimeAchievements(const std::vector<Row>& rows)
{
    PrintHead("Time achievements",
              {"player", "dungeon 1 in 3 min", "in 2 min", "win in 90 min", "in 60 min", "in 40 min"});
    for (const Row& row : rows) {
        Cells cells{row.trial.name};
        // The keys follow the order of the columns above and must be changed together with them.
        for (const char* key :
             {"firstLevelLowTime", "firstLevelLowerTime", "speedrunLow", "speedrunLower", "speedrunLowest"})
            cells.push_back(
                Share(RunsAt(row, 0), [key](const RunResult& run) { return Contains(run.achievements, key); }));
        PrintLine(cells);
    }
}

void PrintDungeons(const Row& row)
{
    PrintHead("Fights: " + row.trial.name,
              {"dungeon", "ordinary, s", "health lost", "lost", "boss, s", "health lost", "lost"});
    // Ordinary fights come first and bosses second, as in the heading; each kind fills three
    // cells.
    const std::array kinds{FightsOf(row, false), FightsOf(row, true)};
    for (int dungeon = 0; dungeon < Biomes::COUNT; ++dungeon) {
        Cells cells{std::to_string(dungeon + 1)};
        for (const auto& all : kinds) {
            const auto fights = Those(all, [dungeon](const FightResult& fight) { return fight.dungeon == dungeon; });
            cells.push_back(SpreadOf(fights, &FightResult::seconds));
            cells.push_back(SpreadOf(fights, &FightResult::healthLost));
            cells.push_back(Share(fights, std::not_fn(&FightResult::won)));
        }
        // The second cell is "-" when the row had no ordinary fight in this dungeon, and such a
        // dungeon gets no line.
        if (cells[1] != "-")
            PrintLine(cells);
    }
}

void PrintProgress(const Row& row)
{
    PrintHead("Progress: " + row.trial.name, {"run", "saves without a win yet", "dungeon reached", "hero level after"});
    // Shows runs 1, 2, 3, 5, 7 and so on, until no career is that long. As a career ends with its
    // first win, the careers counted at an index are those that had not won before it.
    for (size_t index = 0; !RunsAt(row, index).empty(); index += index < 2 ? 1 : 2) {
        const auto runs = RunsAt(row, index);
        PrintLine({std::to_string(index + 1), std::to_string(runs.size()), SpreadOf(runs, DungeonReached),
                   SpreadOf(runs, &RunResult::heroLevel)});
    }
    // Only the last run of a career can be a win. back() needs a career that is not empty, which
    // PlayTrial ensures by playing at least one run.
    const auto winners = Those(row.careers, [](const Career& career) { return career.back().won; });
    fmt::print("\n{} of {} saves won within {} runs, in run {}.\n", winners.size(), row.careers.size(),
               row.trial.mostRuns, SpreadOf(winners, [](const Career& career) { return career.size(); }));
}

} // namespace qv::Report
