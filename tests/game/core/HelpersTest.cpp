/*
 * Checks small helpers against fixed values: experience levels, time and colour formatting, rarity
 * borders and capital letters.
 */
#include "game/core/Locale.h"
#include "game/core/Utils.h"
#include "game/core/XPSystem.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(XPSystem, LevelsBeginAtTheirThresholds)
{
    const std::vector<std::pair<int, int>> beginnings{
        {1, 0}, {2, 100}, {3, 300}, {4, 792}, {10, 13170}, {25, 98138}, {50, 325540}, {75, 575258}, {100, 825258}};
    for (const auto& [level, xp] : beginnings) {
        EXPECT_EQ(XPSystem::GetLevelByXP(xp), level);
        // One point below a threshold still belongs to the level before; for level 1 that means -1
        // XP gives level 0.
        EXPECT_EQ(XPSystem::GetLevelByXP(xp - 1), level - 1);
    }
    // Level 2 runs from 100 to 300, so 200 is (200 - 100) / (300 - 100) = 0.5. Values beyond
    // either end are clamped to 1 and 0.
    EXPECT_EQ(XPSystem::GetLevelCompletion(200), 0.5f);
    EXPECT_EQ(XPSystem::GetLevelCompletion(9000000), 1);
    EXPECT_EQ(XPSystem::GetLevelCompletion(-5), 0);
}

TEST(Utils, FormatsTimes)
{
    EXPECT_EQ(Utils::FormatTime(0), "00:00:00");
    EXPECT_EQ(Utils::FormatTime(3725), "01:02:05");
    // Hours are not wrapped into days, and may take three digits.
    EXPECT_EQ(Utils::FormatTime(360000), "100:00:00");
}

TEST(Utils, ReadsColours)
{
    // A seventh digit is ignored and alpha stays 1; only a full eighth digit makes it count.
    EXPECT_EQ(Utils::ColorHex("FF80007"), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Utils::ColorHex("FF800080").a, 128 / 255.0f);
    EXPECT_THROW(Utils::ColorHex("FF800"), std::invalid_argument);
    // Six characters long, so checking the length alone would let the '#' through.
    EXPECT_THROW(Utils::ColorHex("#FF800"), std::invalid_argument);
}

TEST(Utils, RarityBoundsAreInclusive)
{
    EXPECT_EQ(Utils::GetRarityColorByDropWeight(0), Utils::commonBorder);
    EXPECT_EQ(Utils::GetRarityColorByDropWeight(0.2f), Utils::rareBorder);
    EXPECT_EQ(Utils::GetRarityColorByDropWeight(0.5f), Utils::uncommonBorder);
    EXPECT_EQ(Utils::GetRarityColorByDropWeight(0.7f), Utils::commonBorder);
}

TEST(Locale, CapitalisesEveryScript)
{
    EXPECT_EQ(Locale::ToUpper("bloqué, Блок, żółć, 格挡!"), "BLOQUÉ, БЛОК, ŻÓŁĆ, 格挡!");
}

} // namespace
} // namespace qv
