/*
 * Checks which music AudioManager plays as rooms are entered, at what volume, and how footsteps
 * repeat. The game is booted once per test, and clips are counted by name in the list of those
 * played.
 */
#include "game/core/AudioManager.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomTypes.h"
#include "support/GameTest.h"

namespace qv {
namespace {

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() { Boot(); }

    AudioManager& Audio() const { return *Game().audioManager; }
    auto TimesPlayed(const std::string& clip) const { return std::ranges::count(game->PlayedClips(), clip); }
};

TEST_F(AudioManagerTest, AQuietRoomFadesTheLoopAndTheNextFightBringsItBack)
{
    Audio().EnterRoom(Biomes::SNOW_INTERIOR, RoomTypes::COMBAT);
    EXPECT_FALSE(Audio().titleMusic->IsPlaying());
    Audio().EnterRoom(Biomes::SNOW_INTERIOR, RoomTypes::SHOP);
    game->Wait(1100ms);
    EXPECT_FLOAT_EQ(Audio().snowLandB->Volume(), 0.1f);
    Audio().EnterRoom(Biomes::SNOW_INTERIOR, RoomTypes::COMBAT);
    game->Wait(1100ms);
    EXPECT_FLOAT_EQ(Audio().snowLandB->Volume(), 0.4f);
    // A count of one shows that the loop kept running quietly at 0.1 through the shop and was
    // raised to 0.4, not started afresh.
    EXPECT_EQ(TimesPlayed("music/snowLandB"), 1);
}

TEST_F(AudioManagerTest, StartingRoomsAndBossesHaveTheirOwnMusic)
{
    Audio().EnterRoom(Biomes::GREENLANDS_INTERIOR, RoomTypes::STARTING);
    Audio().EnterRoom(Biomes::GREENLANDS_INTERIOR, RoomTypes::STARTING);
    // Entering the same starting room twice plays its intro twice.
    EXPECT_EQ(TimesPlayed("music/greenLandInteriorIntro"), 2);
    Audio().EnterRoom(Biomes::SWAMP, RoomTypes::STARTING);
    EXPECT_TRUE(Audio().village->IsPlaying());
    Audio().EnterRoom(Biomes::SWAMP, RoomTypes::BOSS);
    EXPECT_TRUE(Audio().bossRoom->IsPlaying());
    EXPECT_FALSE(Audio().village->IsPlaying());
}

TEST_F(AudioManagerTest, FootstepsKeepTheirPaceUntilStopped)
{
    Audio().PlayFootStep(0.3f, FootStepType::sand);
    game->Wait(800ms);
    Audio().StopFootStep();
    game->Wait(800ms);
    // At a pace of 0.3 s, steps fall at 0, 0.3 and 0.6 s of the first 800 ms; the second 800 ms
    // must add none.
    EXPECT_EQ(TimesPlayed("sounds/footStepSand"), 3);
}

} // namespace
} // namespace qv
