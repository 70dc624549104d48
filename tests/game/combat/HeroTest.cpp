/*
 * Follows the hero from taking hits through building, continuing and reviving to loot and rest.
 * Tests either set fields on the live hero or prepare a save and a run before entering, then read
 * back the hero and what was saved.
 */
#include "engine/core/Lists.h"
#include "game/abilities/Powers.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "support/GameTest.h"

#include <numeric>

namespace qv {
namespace {

class HeroTest : public GameTest {};

TEST_F(HeroTest, ArmourThenDefenceSoftenAHit)
{
    struct Case {
        int armor;
        float defense, hit, lost;
    };
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    Hero().maxArmor = 2;
    // One point of armour swallows a hit of 500 whole and is used up. Defence is a percentage: 5
    // less 10% is 4.5, rounded to the even 4, and -50% turns 10 into 15. Even at 100% a hit still
    // costs 1.
    for (const Case& each :
         std::vector<Case>{{1, 0, 500, 0}, {0, 10, 5, 4}, {0, 0, 2.6f, 3}, {0, 100, 50, 1}, {0, -50, 10, 15}}) {
        Hero().health = 100;
        Hero().armor = each.armor;
        Hero().defense = each.defense;
        Hero().TakeDamage(each.hit);
        EXPECT_EQ(100 - Hero().health, each.lost) << each.hit;
        EXPECT_EQ(Hero().armor, 0);
    }
    // Chance and buff add up to 100, a certain dodge. After the last case the hero has 85 health
    // left, so a hit of 500 that landed would kill.
    Hero().dodgeChance = 60;
    Hero().dodgeChanceBuff = 40;
    Hero().TakeDamage(500);
    EXPECT_FALSE(Hero().isDead);
}

TEST_F(HeroTest, SkillsShapeANewHero)
{
    EditSave([](Save& save) {
        // Designated initialisers must keep the order in which the fields are declared, which is
        // why health2 does not stand beside health1.
        save.skillsData = {.damage1 = 1,
                           .dodge1 = 1,
                           .loot1 = 1,
                           .health1 = 1,
                           .defense1 = 1,
                           .shield1 = 1,
                           .effect1 = 1,
                           .health2 = 1};
    });
    Boot();
    StartNewRun();
    const PlayerController& hero = Hero();
    EXPECT_THAT((std::vector{hero.health, hero.damage, hero.dodgeChance, hero.defense, hero.goldLootChance,
                             hero.effectDuration}),
                ::testing::ElementsAre(200, 10, 4, 8, 20, 20));
    EXPECT_EQ(hero.armor, 1);
}

TEST_F(HeroTest, ContinuingRebuildsTheHeroAndUnlocksNothing)
{
    // The one power still to find is the likeliest for a run to start with.
    std::vector<int> found(47);
    std::iota(found.begin(), found.end(), 0);
    // Erases by value, leaving 46 of the 47 indexes. If continuing handed out a starting power,
    // index 24 could complete the collection and change the saved list.
    std::erase(found, 24);
    EditSave([&](Save& save) {
        save.skillsData.randomPowerStart = 1;
        save.statsData.powersFoundCatalogIndex = found;
    });
    CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP);
    run.passiveItemsCatalogIndexes = {2, 10};
    run.health = 37;
    run.maxHealth = 150;

    // A random gift might miss the last power with one seed, so ten are tried.
    for (options.seed = 1; options.seed <= 10; ++options.seed) {
        Enter(run);
        EXPECT_EQ(Saved().statsData.powersFoundCatalogIndex, found);
        EXPECT_FALSE(Saved().achievementsData.powerCollection);
        EXPECT_FALSE(Saved().miscData.lastStartingPower);
    }
    EXPECT_EQ(Hero().health, 37);
    EXPECT_EQ(Hero().maxHealth, 150);
    // No damage skill is learned here, so the bonus has to come from the run's passive items.
    EXPECT_EQ(Hero().damage, 10);
    EXPECT_TRUE(Hero().hasTakenDamage);
}

TEST_F(HeroTest, AFreeReviveThenTheOfferThenTheEnd)
{
    EditSave([](Save& save) { save.skillsData.revive_1_p3 = 1; });
    Enter(RunInFight({0}, 3));

    Hero().TakeDamage(1000);
    game->Wait(3s);
    WaitForRoom();
    EXPECT_EQ(Game().roomsManager->roomCounter, 0);
    EXPECT_EQ(Hero().health, 100);

    Hero().TakeDamage(1000);
    game->Wait(3s);
    // Both flags are on disk before yesButton is tapped: the offer counts as used once made,
    // whatever the answer.
    EXPECT_THAT(ReadFile("current-game.json"), ::testing::HasSubstr(R"("reviveUsed":true,"reviveWithAdUsed":true)"));
    game->Tap("yesButton");
    game->Wait(4100ms);
    WaitForRoom();
    EXPECT_EQ(Hero().health, 100);
    EXPECT_TRUE(Hero().hasTakenDamage);

    Hero().TakeDamage(1000);
    game->Wait(3s);
    // The hero has fallen three times, but the two revived falls do not count as deaths.
    EXPECT_EQ(Saved().statsData.nbDeath, 1);
    EXPECT_FALSE(Saved().currentGameData.exist);
}

TEST_F(HeroTest, CoinsInTheAirAreCountedOnce)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    Game().roomsManager->DropGolds(7, {0, 0});
    Hero().LootGold();
    game->Wait(100ms);
    // The first call has set the coins flying but they are still on their way, so a second call
    // could add the same 7 again.
    Hero().LootGold();
    EXPECT_EQ(Hero().gold, 7);
}

TEST_F(HeroTest, TheCampFireHealsOncePerVisit)
{
    CurrentGameData run = RunInRoom(RoomTypes::FIRECAMP);
    run.health = 10;
    Enter(run);
    game->Tap("firecamp");
    game->Wait(1s);
    EXPECT_TRUE(game->Shows("Z Z Z"));
    game->Wait(1500ms);
    EXPECT_EQ(Hero().health, 100);

    Hero().health = 50;
    game->Tap("firecamp");
    game->Wait(3s);
    EXPECT_EQ(Hero().health, 50);
}

} // namespace
} // namespace qv
