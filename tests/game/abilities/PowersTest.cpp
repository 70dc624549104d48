/*
 * Checks the strength, the effects and the texts of powers. Most tests fire a power straight
 * through the game manager on an empty board, confirm the target where one is needed, and compare
 * the enemies' losses or the hero's buffs. The catalog test derives what to expect from words in
 * each power's name, so names and effects have to agree. The last test goes through the texts of
 * all powers and items in each language.
 */
#include "engine/core/Lists.h"
#include "game/abilities/AbilityTexts.h"
#include "game/abilities/PassiveItems.h"
#include "game/core/Locale.h"
#include "support/PowerTest.h"

#include <set>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(PowerMultiplier, GrowsWithTheRunAndTheSlot)
{
    // The figures fit 1 + 0.6 for each piece beyond four + 0.15 for each level beyond the first.
    // Five pieces at level 4 give 1 + 0.6 + 0.45 = 2.05.
    for (const auto& [pieces, level, multiplier] : std::vector<std::tuple<int, int, float>>{
             {4, 1, 1}, {4, 2, 1.15f}, {4, 5, 1.6f}, {5, 1, 1.6f}, {5, 4, 2.05f}, {6, 3, 2.5f}, {8, 5, 4}})
        EXPECT_FLOAT_EQ(Powers::GetPowerMultiplier(pieces, level), multiplier) << pieces << " at level " << level;
}

/// Fires powers without the board, whose cascades would add blows of their own.
class FiringTest : public PowerTest {
protected:
    void Fire(const Power& power, int pieces = 4)
    {
        for (const auto& enemy : enemies) {
            // Health and effects are reset before each shot, so losses never add up from one call
            // to the next. The hero's buffs are kept.
            enemy->health = FULL_HEALTH;
            enemy->activeEffects.clear();
        }
        Board::Set({});
        Game().TriggerPower(power, pieces);
        game->Wait(50ms);
        // No target is chosen here, so the shot goes wherever the aiming points when it opens.
        if (power.needUserSelection)
            game->Tap("confirmButton");
        game->Wait(500ms);
    }

    void Fire(std::string_view name, int pieces = 4) { Fire(*Powers::FindPowerByName(name), pieces); }
};

TEST_F(FiringTest, EveryPowerDoesWhatItsNameSays)
{
    ASSERT_EQ(Powers::catalog.size(), 47u);
    for (const Power& power : Powers::catalog) {
        SCOPED_TRACE(power.name);
        const auto is = [&](std::string_view word) { return power.name.find(word) != std::string::npos; };
        EXPECT_EQ(Powers::FindPowerBySprite(power.sprite), &power);
        EXPECT_EQ(power.needUserSelection, is("Sword") || is("Bow") || is("Wand"));
        // Buffs stack, so without this a ring fired earlier would strengthen the later powers and
        // spoil the exact sums.
        Hero().ClearBuffs();
        Fire(power);

        EXPECT_EQ(Hero().dodgeChanceBuff, is("Boots") ? power.powerValue : 0);
        EXPECT_EQ(Hero().damageBuff, is("ForceRing") ? power.powerValue : 0);
        EXPECT_EQ(Hero().defenseBuff, is("ShieldRing") ? power.powerValue : 0);

        const bool spell = is("Wave") || is("Storm") || is("Apocalypse");
        const bool buff = is("Boots") || is("Ring");
        // The first tick of poison falls within the half second that Fire waits, so it is part of
        // the loss: 3 from a spell, 2 from a weapon.
        const float firstTick = !is("Poison") ? 0 : spell ? 3 : 2;
        int reached = 0;
        for (const auto& enemy : enemies) {
            // An ice spell costs no health, so an enemy counts as missed only if it carries no
            // effect either.
            if (enemy->health == FULL_HEALTH && enemy->activeEffects.empty())
                continue;
            ++reached;
            EXPECT_EQ(FULL_HEALTH - enemy->health, (spell ? 0 : power.powerValue) + firstTick);
            EXPECT_EQ(enemy->FindEffect(EffectType::SLOW) != nullptr, is("Ice") || is("Freezing"));
            EXPECT_EQ(enemy->FindEffect(EffectType::BLEED) != nullptr, is("Bleed"));
        }
        // How many enemies a cone or a zone catches depends on where they stand, so only a minimum
        // is asked for. The other powers reach none, one or all three.
        if (is("ShotBow") || is("Wand"))
            EXPECT_GE(reached, 1);
        else
            EXPECT_EQ(reached, buff ? 0 : spell || is("Bomb") || is("Supreme") ? 3 : 1);
    }
}

TEST_F(FiringTest, ThePowersOwnSlotCountsAndOneThatIsPutAwayHasLevelOne)
{
    Hero().powerSlotLevels = {5, 3, 1, 1, 1};
    Fire("Bomb", 6);
    // Both results fit a base of 11. Bomb is not carried here, so level 1 applies: 11 x 2.2 =
    // 24.2, rounded to 24. In the second slot, at level 3, five pieces give 11 x 1.9 = 20.9,
    // rounded to 21.
    EXPECT_THAT(Losses(), ElementsAre(24, 24, 24));
    Hero().equipedPowers[1] = Powers::FindPowerByName("Bomb");
    Fire("Bomb", 5);
    EXPECT_THAT(Losses(), ElementsAre(21, 21, 21));
}

TEST_F(FiringTest, BuffsStackAndDodgeStopsAtAHundred)
{
    Hero().dodgeChanceBuff = 10;
    Fire("LeatherBoots", 5);
    // Boots worth 3 give 3 x 1.6 = 4.8 on top of 10. From 99 the plain 3 would lead to 102, so the
    // cap holds it at 100.
    EXPECT_FLOAT_EQ(Hero().dodgeChanceBuff, 14.8f);
    Hero().dodgeChanceBuff = 99;
    Fire("LeatherBoots");
    EXPECT_EQ(Hero().dodgeChanceBuff, 100);

    Fire("NiceForceRing");
    Fire("NiceForceRing");
    Fire("Bomb");
    EXPECT_THAT(Losses(), ElementsAre(13, 13, 13));
}

TEST_F(FiringTest, AShurikenFindsEachEnemyInTime)
{
    std::set<int> struck;
    // The shuriken picks its target at random. If all three are equally likely, twenty throws
    // leave one out less than once in a thousand runs.
    for (int i = 0; i < 20; ++i) {
        Fire("SmallShuriken");
        struck.insert(IndexOf(Losses(), 17.0f));
    }
    EXPECT_THAT(struck, ElementsAre(0, 1, 2));
}

TEST_F(PowerTest, EveryPowerAndItemIsDescribedInEveryLanguage)
{
    const auto check = [](const auto& entry) {
        const AbilityTexts texts = AbilityTexts::Of(entry);
        EXPECT_FALSE(texts.name.empty()) << entry.name;
        // A text must show a number, keep no unfilled placeholder and have no doubled sign such as
        // "+-5", which a negative value behind a written plus would give.
        EXPECT_THAT(texts.description, ::testing::ContainsRegex("[0-9]")) << entry.name;
        EXPECT_THAT(texts.description, Not(HasSubstr("{"))) << entry.name;
        EXPECT_THAT(texts.description, Not(::testing::ContainsRegex("[-+]-"))) << entry.name;
    };
    for (int language = 0; language < Count(Languages::CODES); ++language) {
        SCOPED_TRACE(Languages::CODES[language]);
        Locale::SetLocale(language);
        std::ranges::for_each(Powers::catalog, check);
        std::ranges::for_each(PassiveItems::catalog, check);
    }
}

} // namespace
} // namespace qv
