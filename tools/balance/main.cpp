/*
 * Lets the user choose rows of the balance table, plays them and prints the results. Each chosen
 * name is looked up among the fixed trials and played over the same range of seeds, one row after
 * another; only the seeds within a row run in parallel. Printing starts when all rows are done.
 */
#include "balance/Report.h"
#include "balance/Workers.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "platform/Installation.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

using namespace qv;

// The names double as the values accepted on the command line. A trial with mostRuns above 1 is
// printed as progress instead of as single runs.
std::vector<Trial> AllTrials()
{
    const AutoPlayer::Options easy{.difficulty = Constants::DIFFICULTY_EASY};
    return {
        {.name = "fresh-normal"},
        {.name = "fresh-easy", .player = easy},
        {.name = "skilled-normal", .everySkill = true},
        {.name = "skilled-easy", .everySkill = true, .player = easy},
        {.name = "skilled-fast", .everySkill = true, .player = {.pace = 500ms, .hurries = true}},
        {.name = "career", .mostRuns = 60},
    };
}

void Print(std::vector<Report::Row> rows, bool byDungeon)
{
    for (const Report::Row& row : rows) {
        if (byDungeon)
            Report::PrintDungeons(row);
        if (row.trial.mostRuns > 1)
            Report::PrintProgress(row);
    }
    // Rows of several runs have had their own table above and would not compare with single runs.
    // `rows` is a copy, so the caller still has them all.
    std::erase_if(rows, [](const Report::Row& row) { return row.trial.mostRuns > 1; });
    if (rows.empty())
        return;
    Report::PrintRuns(rows);
    Report::PrintTimeAchievements(rows);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Has the automatic player play Quorvane over many seeds, and prints how it fared.");
    try {
        const std::vector<Trial> trials = AllTrials();
        // Holds every name before parsing, which makes all rows the default; names given on the
        // command line replace them.
        std::vector<std::string> names;
        std::ranges::transform(trials, std::back_inserter(names), &Trial::name);
        unsigned firstSeed = 1;
        int seeds = 40;
        // hardware_concurrency may return 0 when the number is not known.
        int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
        bool byDungeon = false;
        app.add_option("rows", names, "The rows to play; all of them by default")->check(CLI::IsMember(names));
        app.add_option("--seeds", seeds, "Seeds a row")->check(CLI::PositiveNumber)->capture_default_str();
        app.add_option("--first-seed", firstSeed, "The first of them")->capture_default_str();
        app.add_option("--jobs", jobs, "Processes at a time")->check(CLI::PositiveNumber)->capture_default_str();
        app.add_flag("--dungeons", byDungeon, "Also show the fights of each row, dungeon by dungeon");
        app.parse(argc, argv);
        Installation::CheckAssets(Installation::AssetFolder());

        std::vector<Report::Row> rows;
        for (const std::string& name : names) {
            // The entry exists, because the parser has let through only names from this list.
            const Trial& trial = *FindEntry(trials, name, &Trial::name);
            rows.push_back({trial, PlaySeeds(trial, firstSeed, seeds, jobs)});
        }
        Print(rows, byDungeon);
        // A failed seed is absent from the careers, so 39 of 40 makes the program fail even though
        // the tables were printed.
        const auto isComplete = [seeds](const Report::Row& row) { return Count(row.careers) == seeds; };
        return std::ranges::all_of(rows, isComplete) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // Asking for help arrives as this exception. It must be caught before std::exception, from
        // which it derives, or it would be logged as an error.
        return app.exit(request);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
