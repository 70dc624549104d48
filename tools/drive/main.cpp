/*
 * Runs a game without a window and feeds it commands from standard input. The options are parsed
 * first, then the data folder is locked, the assets are checked and the game is started, and only
 * then are lines read. The exit code reports success only if every line worked and the game itself
 * counted no failure.
 */
#include "drive/Commands.h"
#include "engine/core/Log.h"
#include "harness/HeadlessGame.h"
#include "platform/FolderLock.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <sstream>

namespace {

using namespace qv;

Vec2 ParseSize(const std::string& text)
{
    constexpr int LONGEST_SIDE = 8192;
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    words >> width >> cross >> height;
    // eof() requires the text to end with the height, so "540x960px" is refused. With "540x" the
    // height stays 0 and fails the test for the smallest side.
    if (!words.eof() || cross != 'x' || std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE)
        throw std::runtime_error("--size takes a width and a height in pixels, such as 540x960");
    return {width, height};
}

/// A bad line does not end the script, so that a typing error does not cost a game played by hand.
bool RunScript(HeadlessGame& game)
{
    bool allDone = true;
    // `quit` is tested before reading, so no further line is taken once the game has closed. The
    // end of the input ends the script too.
    for (std::string line; !game.GetShell().quit && std::getline(std::cin, line);) {
        try {
            RunCommand(game, line);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            allDone = false;
        }
        // Output to a pipe is buffered, so a program that waits for the answer to one command
        // before sending the next would hang without this.
        std::fflush(stdout);
    }
    return allDone;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays Quorvane without a window, from commands on standard input.");
    try {
        HeadlessGame::Options options;
        std::string size = "1080x1920";
        app.add_option("--data-dir", options.dataDir, "Folder for the saves")->required();
        app.add_option("--seed", options.seed, "Seed of all chance")->capture_default_str();
        app.add_option("--size", size, "Window size in pixels")->capture_default_str();
        app.add_flag("--debug", options.debug, "Show the debug controls");
        // The two settings change together, during parsing.
        app.add_flag_callback(
            "--flush",
            [&options] {
                options.flushing = DiskStorage::Flushing::inBackground;
                options.waitForCloud = false;
            },
            "Flush the saves to the disk and reach the cloud folder as the game itself does, which is slower");
        app.footer("Commands, with coordinates in canvas units from the top left:\n" + DescribeCommands());
        app.parse(argc, argv);
        // The size is read as text and converted only here, as the parser would not know its form;
        // a bad one ends in the handler below.
        options.size = ParseSize(size);

        // The driver plays on real data folders too, which a running game must not share.
        const FolderLock lock(options.dataDir);
        Installation::CheckAssets(Installation::AssetFolder());
        // Made after the lock and so destroyed before it, which keeps the folder locked until the
        // game is gone.
        HeadlessGame game(options);
        game.Step();
        // The script must run first, since the failures are those counted while it ran.
        return RunScript(game) && Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
