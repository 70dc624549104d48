#include "autoplay/AutoPlayer.h"

#include "autoplay/Veteran.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using AutoPlayerTest = GameTest;

TEST_F(AutoPlayerTest, WinsARunFromTheTitleWithEverySkill)
{
    Boot();
    MakeVeteran(Saved());
    const StatsData& stats = Saved().statsData;
    const int deaths = stats.nbDeath;

    // Brisk and on easy, so that the win does not hang on the luck of one seed.
    AutoPlayer player(*game, {.pace = 600ms, .difficulty = Constants::DIFFICULTY_EASY});
    ASSERT_TRUE(player.PlayUntil([&] { return stats.nbWin > 0 || stats.nbDeath > deaths; }, 2h));

    EXPECT_EQ(stats.nbWin, 1);
    EXPECT_TRUE(Saved().achievementsData.beatBlackDragonEasy);
    EXPECT_FALSE(Saved().currentGameData.exist);
    EXPECT_FALSE(Logged("cannot reach"));
}

TEST_F(AutoPlayerTest, AFirstRunEarnsASkillAndLeadsToTheNextRun)
{
    Boot();
    AutoPlayer player(*game, {.acceptsOffers = false});
    ASSERT_TRUE(player.PlayUntil([this] { return Saved().statsData.nbDeath > 0; }, 1h));
    ASSERT_TRUE(player.PlayUntil([this] { return Saved().currentGameData.exist; }, 5min));

    EXPECT_GT(Saved().statsData.heroLevel, 1);
    EXPECT_EQ(Saved().statsData.skillPoints, 0);
    EXPECT_NE(Saved().skillsData, SkillsData{});
}

} // namespace
} // namespace qv
