/*
 * Checks the random draws of powers and passive items: what may come up, how often, and what
 * happens when the supply runs out. Most tests set the lists of seen, found, unlocked or carried
 * entries by hand and then draw many times, turning the results into a share per name. Exact sets
 * of names show the filters, while shares within a tolerance show the weights.
 */
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/abilities/WeightedPool.h"
#include "game/dungeon/RoomTypes.h"
#include "support/GameTest.h"

#include <map>
#include <numeric>
#include <set>

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

class DrawsTest : public GameTest {
protected:
    void SetUp() override { Enter(RunInRoom(RoomTypes::FIRECAMP)); }

    /// The share of the draws that each name gets.
    template <class Draw> std::map<std::string, double> Shares(Draw draw, int rounds = 200)
    {
        std::map<std::string, double> shares;
        for (int i = 0; i < rounds; ++i)
            shares[draw(Game())->name] += 1.0 / rounds;
        return shares;
    }

    static std::vector<int> IndexesBelow(int count)
    {
        std::vector<int> indexes(count);
        std::iota(indexes.begin(), indexes.end(), 0);
        return indexes;
    }
};

TEST(WeightedPool, DrawsInProportionToTheWeights)
{
    struct Entry {
        float dropWeight;
    };
    constexpr int ROUNDS = 4000;
    // The fixed seed repeats the same draws on every run, so the narrow tolerance cannot fail by
    // chance.
    Random::Seed(1);
    const Entry rare{0.1f};
    for (const auto& [weight, copies] :
         std::vector<std::pair<float, double>>{{1, 100}, {0.7f, 70}, {0.5f, 50}, {0.3f, 31}, {0.2f, 20}, {0.1f, 10}}) {
        const Entry other{weight};
        double wins = 0;
        for (int i = 0; i < ROUNDS; ++i) {
            std::vector<const Entry*> drawn;
            // The pool is built anew each round so that both entries are there for every draw.
            WeightedPool<Entry>({&rare, &other}).DrawInto(drawn, 1);
            wins += drawn.front() == &other;
        }
        // The rare entry counts as 10 copies. A weight of 0.5 counts as 50, so it should win 50 /
        // 60, or about 83 percent.
        EXPECT_NEAR(wins / ROUNDS, copies / (copies + 10), 0.02) << weight;
    }
}

TEST_F(DrawsTest, PowersAreUnlockedUncarriedAndUnseenUntilNoneIsLeft)
{
    Hero().powersSeenCatalogIndex = {6, 12, 18, 24, 31, 34, 37};
    // Seven of the nine powers on offer are marked as seen, which leaves two. Drawing alone marks
    // nothing, or the two would run out within the 200 rounds.
    EXPECT_THAT(Shares(Powers::GetRandomNonTakenPower), ElementsAre(Key("SmallForceRing"), Key("SmallShieldRing")));

    // Three are wanted but only two are unseen, so the seen list is emptied and all nine come back
    // into the draw.
    const auto three = Powers::GetRandomNonTakenPowers(Game(), 3);
    EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3u);
    EXPECT_TRUE(Hero().powersSeenCatalogIndex.empty());
    const auto shares = Shares(Powers::GetRandomNonTakenPower);
    EXPECT_EQ(shares.size(), 9u);
    EXPECT_FALSE(shares.contains("MyFirstSword"));
}

TEST_F(DrawsTest, APowerNeverFoundComesFirstHoweverRare)
{
    Saved().statsData.unlockedPowers = {"SupremePower"};
    // Marks indexes 0 to 45 as found. Of the 47 powers only the last has never been found, so it
    // wins every draw despite its weight.
    Saved().statsData.powersFoundCatalogIndex = IndexesBelow(46);
    EXPECT_THAT(Shares(Powers::GetRandomNonTakenPower, 30), ElementsAre(Key("SupremePower")));
    EXPECT_EQ(Powers::GetRandomNonTakenPowers(Game(), 2).size(), 2u);
}

TEST_F(DrawsTest, TheStartingPowerFavoursTheShurikenAndNeverRepeats)
{
    const auto start = [](GameManager& manager) { return &Powers::GetRandomPowerStart(manager); };
    Saved().miscData.lastStartingPower = "MyFirstSword";
    // The last starting power is left out, and of the five that remain the shuriken counts twice,
    // hence 2 of 6.
    EXPECT_NEAR(Shares(start, 2000)["SmallShuriken"], 2.0 / 6, 0.04);

    Saved().miscData.lastStartingPower = "SmallShuriken";
    Saved().statsData.unlockedPowers = {"IceBow", "BigSword"};
    EXPECT_THAT(Shares(start), UnorderedElementsAre(Key("MagicWand"), Key("ShotBow S1"), Key("MyFirstBow"),
                                                    Key("MyFirstSword"), Key("PoisonWave"), Key("IceBow")));
}

TEST_F(DrawsTest, ScrollsUnlockTierByTierAndNeverTheSupremePower)
{
    std::vector<int> tiers;
    while (const Power* power = Powers::GetRandomNonUnlockedPower(Game())) {
        tiers.push_back(power->unlockTier);
        Saved().statsData.unlockedPowers.push_back(power->name);
        // The loop ends when nothing is left to unlock. This bound stops it if a power were
        // offered again and again.
        ASSERT_LE(tiers.size(), 36u);
    }
    EXPECT_EQ(tiers.size(), 36u);
    EXPECT_TRUE(std::ranges::is_sorted(tiers));
    EXPECT_EQ(tiers.back(), 2);
}

TEST_F(DrawsTest, ItemsComeRoundAgainUnlessTheyAreCarried)
{
    // Of the 51 items only the last two are still unseen.
    Hero().passiveItemsSeenCatalogIndex = IndexesBelow(49);
    EXPECT_THAT(Shares(PassiveItems::GetRandomNonTakenPassiveItem),
                ElementsAre(Key("MushroomCap"), Key("StrangeMask")));

    Hero().TakePassiveItem(PassiveItems::catalog[7]);
    EXPECT_EQ(PassiveItems::GetRandomNonTakenPassiveItems(Game(), 3).size(), 3u);
    // Asking for three when two are left starts the round afresh, but the carried item stays
    // marked so that it cannot come up again.
    EXPECT_THAT(Hero().passiveItemsSeenCatalogIndex, ElementsAre(7));

    // Asks for more than there are, which hands over every item not yet carried. With all carried,
    // even a fresh round has nothing to offer.
    for (const PassiveItem* item : PassiveItems::GetRandomNonTakenPassiveItems(Game(), 60))
        Hero().TakePassiveItem(*item);
    Hero().passiveItemsSeenCatalogIndex = IndexesBelow(51);
    EXPECT_EQ(PassiveItems::GetRandomNonTakenPassiveItem(Game()), nullptr);
}

} // namespace
} // namespace qv
