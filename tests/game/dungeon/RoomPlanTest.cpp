/*
 * Draws many plans from DungeonManager::GenerateDungeon with a fixed seed and checks what must
 * hold in each, then what must have turned up across the draws. ForksOf checks the fixed slots and
 * hands back the doors of the forks, which the tests compare for the first dungeon, the later ones
 * and the volcano.
 */
#include "engine/core/Random.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace RoomTypes;
using namespace ::testing;

constexpr int DRAWS = 200;

// The two lists run in parallel: the same index in both is the same fork.
struct Forks {
    std::vector<int> left, right;
};

/// The doors of the four forks. Checks that the rest of the first 14 slots is the same in every plan.
Forks ForksOf(const RoomPlan& plan)
{
    Forks forks;
    EXPECT_THAT(plan.at(0), ElementsAre(STARTING));
    // at() throws on a plan of fewer than 14 slots, so the unchecked plan[slot] below stays in
    // range.
    EXPECT_THAT(plan.at(13), ElementsAre(BOSS));
    for (int slot = 1; slot < 13; ++slot) {
        // Slots 3, 6, 9 and 12 are forks with two doors; the others between start and boss hold a
        // single fight.
        if (slot % 3 != 0) {
            EXPECT_THAT(plan[slot], ElementsAre(COMBAT));
            continue;
        }
        EXPECT_THAT(plan[slot], SizeIs(2));
        forks.left.push_back(plan[slot].front());
        forks.right.push_back(plan[slot].back());
    }
    return forks;
}

TEST(RoomPlanTest, TheFirstDungeonOffersEachGatheringRoomOnceInAnyOrder)
{
    Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < DRAWS; ++i) {
        const Forks forks = ForksOf(DungeonManager::GenerateDungeon(Biomes::GREENLANDS_INTERIOR));
        ASSERT_THAT(forks.left, UnorderedElementsAre(HERBS, MINING, FISHING, FIRECAMP));
        ASSERT_EQ(forks.left.back(), FIRECAMP);
        ASSERT_THAT(forks.right, ElementsAre(COMBAT, COMBAT, COMBAT, TREASURE));
        orders.insert(forks.left);
    }
    // The camp fire is fixed at the last fork, so the other three rooms can come in 3! = 6 orders,
    // and the draws must show them all.
    EXPECT_THAT(orders, SizeIs(6));
}

TEST(RoomPlanTest, ALaterDungeonPairsEachCertainRoomWithADifferentPossibleOne)
{
    Random::Seed(1);
    std::set<int> possible;
    for (int i = 0; i < DRAWS; ++i) {
        // Runs through indexes 1 to 11 in turn: i = 10 gives 11 and i = 11 gives 1 again.
        const RoomPlan plan = DungeonManager::GenerateDungeon(1 + i % 11);
        ASSERT_THAT(plan, SizeIs(14));
        const Forks forks = ForksOf(plan);
        ASSERT_THAT(forks.left, UnorderedElementsAre(SHOP, TREASURE, MYSTERY, TRADER));
        // A set of four from four forks means that no right-hand room repeats within a plan.
        ASSERT_THAT(std::set(forks.right.begin(), forks.right.end()), SizeIs(4));
        possible.insert(forks.right.begin(), forks.right.end());
    }
    EXPECT_THAT(possible, UnorderedElementsAre(DEVIL_WHEEL, SKIP, FIRECAMP, POWERS_SELLER, MINING, HERBS, FISHING));
}

TEST(RoomPlanTest, TheVolcanoHasItsOwnRoomsAndASecondPart)
{
    Random::Seed(1);
    for (int i = 0; i < DRAWS; ++i) {
        const RoomPlan plan = DungeonManager::GenerateDungeon(Biomes::VOLCANO);
        auto [doors, right] = ForksOf(plan);
        // Both sides go into one list, because here a room may stand on either side of a fork.
        doors.insert(doors.end(), right.begin(), right.end());
        ASSERT_THAT(
            doors, UnorderedElementsAre(SHOP, TREASURE, MYSTERY, DEVIL_WHEEL, FIRECAMP, POWERS_SELLER, COMBAT, COMBAT));
        // The second part follows the first boss: slots 14 to 20, each with one door.
        ASSERT_EQ(RoomPlan(plan.begin() + 14, plan.end()),
                  RoomPlan({{COMBAT}, {COMBAT}, {COMBAT}, {FIRECAMP}, {COMBAT}, {COMBAT}, {BOSS}}));
    }
}

} // namespace
} // namespace qv
