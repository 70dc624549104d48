/*
 * Plays a row of consecutive seeds, each with its own monkey and temporary folder, and adds up
 * what they reached. PlaySeed catches what a seed throws while playing, so one failure doesn't
 * stop the others. The sums in Totals feed the last line of output, and the count of failed seeds
 * decides the exit code.
 */
#include "engine/core/Log.h"
#include "harness/TempFolder.h"
#include "monkey/common/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace qv;

struct Totals {
    double hours = 0;
    int failedSeeds = 0;
    std::set<int> roomTypes;
    std::set<std::string> namesTapped;
};

/// The folder of a seed that fails is kept, with a picture of the last frame.
void PlaySeed(unsigned seed, Milliseconds duration, Totals& totals)
{
    // Printed first, since a crash leaves no other trace of the seed.
    fmt::print("seed {}, after {:.2f} hours\n", seed, totals.hours);
    // Output to a pipe or a file is buffered, and a crash would lose the line.
    std::fflush(stdout);
    TempFolder folder;
    // Declared after the folder, so it is destroyed first, and outside the try block, so that the
    // handler can still ask it for a picture and its time. What its constructor throws is not
    // caught here and ends the whole program.
    Monkey monkey(folder.Path(), seed);
    try {
        monkey.PlayFor(duration);
    } catch (const std::exception& error) {
        ++totals.failedSeeds;
        folder.Keep();
        monkey.Running().Shot(folder.Path() / "last-frame.png");
        Log::Error(fmt::format("Seed {} fails after {:.2f} s: {}; see {}", seed, monkey.SecondsPlayed(), error.what(),
                               folder.Path().string()));
    }
    // Failed seeds count too, with the time they lasted.
    totals.hours += monkey.SecondsPlayed() / 3600;
    totals.roomTypes.insert(monkey.RoomTypesSeen().begin(), monkey.RoomTypesSeen().end());
    totals.namesTapped.insert(monkey.NamesTapped().begin(), monkey.NamesTapped().end());
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Tries to break Quorvane with random input mixed with real play.");
    try {
        unsigned firstSeed = 1;
        unsigned seeds = 4;
        double hours = 0.25;
        bool verbose = false;
        app.add_option("--seeds", seeds, "How many to play")->check(CLI::PositiveNumber)->capture_default_str();
        app.add_option("--first-seed", firstSeed, "The first of them")->capture_default_str();
        app.add_option("--hours", hours, "Game time for each")->check(CLI::Range(0.0, 1e4))->capture_default_str();
        app.add_flag("--verbose", verbose, "Show the game's whole log, and what was tapped");
        app.parse(argc, argv);
        Installation::CheckAssets(Installation::AssetFolder());
        // Set after parsing, because the lambda copies the flag as it is now. Without it, only
        // errors get through, except those about a file that does not exist.
        Log::SetSink([verbose](Log::Level level, std::string_view line) {
            if (verbose || (level >= Log::Level::error && !line.ends_with("File does not exist!")))
                Log::WriteToStandardError(level, line);
        });

        Totals totals;
        // With a first seed of 10 and three seeds, this plays 10, 11 and 12. A quarter of an hour
        // becomes 900,000 ms.
        for (unsigned played = 0; played < seeds; ++played)
            PlaySeed(firstSeed + played, Milliseconds(std::llround(hours * 3'600'000)), totals);
        fmt::print("{:.2f} game hours, {} failed seeds, {} different controls, room types {}\n", totals.hours,
                   totals.failedSeeds, totals.namesTapped.size(), fmt::join(totals.roomTypes, " "));
        if (verbose)
            fmt::print("{}\n", fmt::join(totals.namesTapped, " "));
        return totals.failedSeeds == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
