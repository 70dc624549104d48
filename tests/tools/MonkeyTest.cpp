#include "monkey/common/Monkey.h"

#include "autoplay/Veteran.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "support/GameTest.h"

#include <malloc.h>

namespace qv {
namespace {

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, RandomInputBreaksNothing)
{
    for (const unsigned seed : {1, 2, 3}) {
        const TempFolder saves;
        Monkey monkey(saves.Path(), seed);
        EXPECT_NO_THROW(monkey.PlayFor(4min)) << "seed " << seed;
        EXPECT_FALSE(monkey.RoomTypesSeen().empty());
    }
}

using EnduranceTest = GameTest;

TEST_F(EnduranceTest, ObjectsAndMemoryStayFlatOverTenRuns)
{
    constexpr int RUNS = 10;
    // Lists keep their capacity, and the collection grows. The sanitizers hide the heap from this count, and
    // look for leaks themselves.
    constexpr std::int64_t SPARE_BYTES = 30'000;
    struct Footprint {
        int objects;
        int sequences;
        std::int64_t bytes;
    };

    Log::SetSink([](Log::Level, std::string_view) {});
    Boot();
    MakeVeteran(Saved());
    AutoPlayer player(*game, {.pace = 600ms});
    std::vector<Footprint> footprints;
    footprints.reserve(RUNS);
    for (int run = 0; run < RUNS; ++run) {
        player.PlayFor(150s);
        ASSERT_TRUE(player.PlayUntil([this] { return game->CanTap("settingButton"); }, 10min));
        game->Tap("settingButton");
        game->Wait(500ms);
        game->Tap("giveUpButton");
        ASSERT_TRUE(player.PlayUntil([this] { return game->CanTap("quitButton"); }, 2min));
        game->Tap("quitButton");
        game->Wait(5s);

        game->GetAudio().played = std::vector<AudioDevice::Playback>();
        Engine& engine = game->GetEngine();
        // The list of kills stays on the hidden screen until the next run ends.
        Game().gameOverScreen->enemiesKilledList->DestroyChildren();
        game->Step();
        footprints.push_back({engine.scene.CountObjects(), engine.scheduler.WaitingCount(),
                              static_cast<std::int64_t>(mallinfo2().uordblks)});
    }

    // What stays hidden behind the title depends on the room that the run ended in, so the ends of the
    // series are compared, not single runs.
    const auto growth = [&footprints](auto Footprint::*figure) {
        return std::ranges::min(std::span(footprints).last(3), {}, figure).*figure -
               std::ranges::max(std::span(footprints).first(3), {}, figure).*figure;
    };
    EXPECT_LE(growth(&Footprint::objects), 0);
    EXPECT_LE(growth(&Footprint::sequences), 0);
    EXPECT_LE(growth(&Footprint::bytes), SPARE_BYTES);
}

} // namespace
} // namespace qv
