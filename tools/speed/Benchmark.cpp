// What a frame of the busiest fight costs before anything is drawn: the rules and the draw list.

#include "engine/core/Log.h"
#include "harness/TempFolder.h"
#include "speed/common/Scenarios.h"

#include <benchmark/benchmark.h>

namespace qv {
namespace {

/// The time reported is that of the mean frame in a minute of fighting.
void BusiestFightFrame(benchmark::State& state)
{
    Log::SetSink([](Log::Level, std::string_view) {});
    for (auto _ : state) {
        const TempFolder folder;
        TimedGame game({.dataDir = folder.Path()});
        Scenarios::BusiestFight(game, 1min);

        const Spread rules = Spread::Of(game.frames, &TimedGame::Frame::rules);
        state.SetIterationTime(rules.mean / 1000);
        state.counters["99%_ms"] = rules.slow;
        state.counters["objects"] = game.GetEngine().scene.CountObjects();
        state.counters["items"] = game.GetEngine().Draw().items.size();
    }
    if (Failures::Count() > 0)
        state.SkipWithError("a sequence failed");
}
BENCHMARK(BusiestFightFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv

BENCHMARK_MAIN();
