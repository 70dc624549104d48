/*
 * Plays many seeds side by side, each in a forked child with a temporary folder of its own. The
 * child writes its career there as JSON and exits; the parent waits for any child to end, reads
 * the file and starts the next seed. Careers are therefore returned in the order they finish, not
 * in that of the seeds.
 */
#include "balance/Workers.h"

#include "engine/core/Log.h"
#include "harness/TempFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* RESULT_FILE = "career.json";

/// The game saves after every kill, which memory takes better than a disk.
fs::path ScratchSpace()
{
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
}

[[noreturn]] void Work(const Trial& trial, unsigned seed, const fs::path& folder)
{
    try {
        const nlohmann::json career = PlayTrial(trial, seed, folder);
        // _exit runs no destructors, so the child's copies of the parent's folders are left alone.
        // It also flushes no streams, hence the explicit flush, whose success decides the exit
        // code.
        _exit(std::ofstream(folder / RESULT_FILE) << career << std::flush ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        _exit(EXIT_FAILURE);
    }
}

struct Worker {
    unsigned seed;
    std::unique_ptr<TempFolder> folder;
};

} // namespace

std::vector<Career> PlaySeeds(const Trial& trial, unsigned firstSeed, int seedCount, int processCount)
{
    std::map<pid_t, Worker> workers;
    std::vector<Career> careers;
    // Goes on until every seed has been started and every child collected.
    for (int started = 0; started < seedCount || !workers.empty();) {
        if (started < seedCount && std::ssize(workers) < processCount) {
            Worker worker{firstSeed + started++, std::make_unique<TempFolder>(ScratchSpace())};
            const pid_t process = fork();
            if (process < 0)
                throw std::system_error(errno, std::generic_category(), "fork");
            if (process == 0)
                Work(trial, worker.seed, worker.folder->Path());
            workers.emplace(process, std::move(worker));
            continue;
        }
        int status = 0;
        const auto finished = workers.extract(wait(&status));
        // The node is empty when wait fails or reports a process that is not in the map.
        if (!finished)
            continue;
        const auto& [seed, folder] = finished.mapped();
        // The raw status is 0 only for a normal exit with code 0; death by a signal gives another
        // value.
        if (status == 0) {
            careers.push_back(nlohmann::json::parse(std::ifstream(folder->Path() / RESULT_FILE)));
        } else {
            folder->Keep();
            Log::Error(fmt::format("{}, seed {} has failed; see {}", trial.name, seed, folder->Path().string()));
        }
    }
    return careers;
}

} // namespace qv
