/*
 * Plays the fishing game by watching the moving cursor and tapping when it is inside or far from
 * the zone. A trip is one cast followed by a stop on each bar, and the number of hits decides the
 * catch. Bait, difficulty and a skill are varied around that.
 */
#include "game/dungeon/rooms/FishingRoomController.h"
#include "game/dungeon/rooms/VisitTest.h"

namespace qv {
namespace {

class FishingTest : public VisitTest {
protected:
    void SetUp() override
    {
        EditSave([](Save& save) { save.statsData.nbDeath = 1; });
        Enter(RunInRoom(RoomTypes::FISHING));
    }

    FishingRoomController& Room() const { return *Rooms().fishingRoom; }

    void AcceptBait()
    {
        Choose("guy");
        Choose("WatchAdButton");
    }

    void Cast() { Choose("pond", 1500ms); }

    // Gaps from 0.05 to 1.5 are waited out, so no stop is a borderline case.
    void StopCursor(bool inZone)
    {
        ASSERT_TRUE(game->WaitUntil([this, inZone] {
            const float gap = std::abs(Room().fishingBarBar->position.y - Room().fishingBarZone->position.y);
            return inZone ? gap < 0.05f : gap > 1.5f;
        }));
        game->Tap("fishingBar");
    }

    // The hits come first: Fish(2) stops bars 0 and 1 in the zone and misses the rest.
    int Fish(int hits)
    {
        Hero().fish = 0;
        Cast();
        for (int bar = 0; bar < FishingRoomController::BAR_COUNT; ++bar)
            StopCursor(bar < hits);
        WaitForRoom();
        return Hero().fish;
    }
};

TEST_F(FishingTest, TheCatchGrowsWithHitsBaitAndEasyMode)
{
    struct Case {
        int hits;
        bool bait, easy;
        int least, most;
    };
    // Three hits give 18 to 24 fish. Bait adds half, 27 to 36, and easy mode with bait doubles it,
    // 36 to 48. Without a hit both are worth nothing.
    for (const Case& trip :
         {Case{0, true, true, 0, 0}, Case{1, false, false, 4, 6}, Case{2, false, false, 9, 12},
          Case{3, false, false, 18, 24}, Case{3, true, false, 27, 36}, Case{3, true, true, 36, 48}}) {
        Game().difficultyMode = trip.easy ? Constants::DIFFICULTY_EASY : Constants::DIFFICULTY_NORMAL;
        // A visit allows one trip, so the room is set up again for each case.
        Room().Init();
        if (trip.bait)
            AcceptBait();
        EXPECT_THAT(Fish(trip.hits), testing::AllOf(testing::Ge(trip.least), testing::Le(trip.most)));
    }
}

TEST_F(FishingTest, TheZonesShrinkFromBarToBarAndTheSkillWidensThem)
{
    for (const auto& [skill, sizes] : {std::pair{0, std::array{1.f, .5f, .25f}}, {1, {1.5f, 1.f, .5f}}}) {
        Saved().skillsData.fishingEasier = skill;
        Room().Init();
        Cast();
        for (const float size : sizes) {
            // The size is read before the stop, which moves the game on to the next bar.
            EXPECT_EQ(Room().fishingBarZone->scale.y, size);
            StopCursor(true);
        }
        WaitForRoom();
    }
}

TEST_F(FishingTest, ThereIsOneTripAVisitAndItEndsTheOffer)
{
    Fish(1);
    EXPECT_FALSE(game->CanTap("guy"));
    Cast();
    EXPECT_FALSE(game->CanTap("fishingBar"));
    TakeDoor();
    EXPECT_TRUE(Game().IsFightOn());
}

TEST_F(FishingTest, ATripThatWasCutShortLeavesNeitherHitsNorBait)
{
    AcceptBait();
    Cast();
    StopCursor(true);
    StopCursor(true);
    LeaveAndContinue();
    EXPECT_FALSE(game->CanTap("fishingBar"));
    EXPECT_TRUE(game->CanTap("guy"));
    // The range for two hits without bait. Kept bait would give more than 12, and so would a hit
    // kept from the broken trip.
    EXPECT_THAT(Fish(2), testing::AllOf(testing::Ge(9), testing::Le(12)));
}

} // namespace
} // namespace qv
