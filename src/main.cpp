/*
 * Starts the game from the command line. After the options are parsed, Play locks the data folder,
 * checks the assets, sets up the platform's devices and services, builds the engine on them and
 * runs the main loop until it returns. Errors from any of these steps end up in main, which turns
 * them into a log entry and an exit code.
 */
#include "engine/core/Log.h"
#include "platform/DiskStorage.h"
#include "platform/FolderLock.h"
#include "platform/Installation.h"
#include "platform/audio/SilentAudio.h"
#include "platform/services/LocalServices.h"
#include "platform/text/FontMeasure.h"
#include "platform/window/MainLoop.h"
#include "scene/BuildScene.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace qv;

std::unique_ptr<OpenAlAudio> OpenSpeakers(const std::filesystem::path& assetFolder)
{
    try {
        return std::make_unique<OpenAlAudio>(assetFolder);
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("The game will be silent: {}.", error.what()));
        // Null stands for no sound. Exceptions other than runtime errors pass through to main.
        return nullptr;
    }
}

void Play(const std::filesystem::path& dataFolder, const SceneOptions& options)
{
    // Declared first and so released last, after the storage for the saves has been destroyed.
    const FolderLock lock(dataFolder);
    const auto assetFolder = Installation::AssetFolder();
    Installation::CheckAssets(assetFolder);
    Window window(assetFolder);

    DiskStorage assets(assetFolder);
    DiskStorage data(dataFolder, DiskStorage::Flushing::inBackground);
    SystemShell shell;
    SilentAudio silence;
    const auto speakers = OpenSpeakers(assetFolder);
    // The cast gives both branches one type. `silence` exists in either case, so the reference
    // stays valid as long as the engine.
    AudioDevice& audio = speakers ? static_cast<AudioDevice&>(*speakers) : silence;

    LocalServices services(data);
    FontMeasure measure(assetFolder);

    // Comes after everything it is given, so it is also destroyed before them.
    Engine engine({assets, data, audio, shell, services.All(), measure, std::random_device()()});
    MainLoop loop(engine, window, shell, speakers.get());
    BuildScene(options);
    loop.Run();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Quorvane: cross thirteen dungeons by sliding rows and columns.");
    try {
        std::filesystem::path dataFolder;
        SceneOptions options;
        app.add_option("--data-dir", dataFolder, "Folder for the saves (default: your user's data folder)");
        app.add_flag("--debug", options.debug, "Show the debug controls");
        app.set_version_flag("--version", "Quorvane " + Installation::Version());
        app.parse(argc, argv);
        Play(dataFolder.empty() ? Installation::DefaultDataFolder() : dataFolder, options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // The parser reports --help and --version as this exception, and exit prints the answer.
        // Wrong arguments are not a Success and reach the last handler.
        return app.exit(request);
    } catch (const FolderLock::Taken& taken) {
        Log::Error(taken.what());
        Window::ShowMessage(taken.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
