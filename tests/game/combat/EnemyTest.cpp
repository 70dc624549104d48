/*
 * Checks enemies in live fights and in their data: damage, timed effects, rewards, spawning,
 * random layouts, parsing and the combat event queue. The timing tests meet one enemy with fixed
 * numbers, let simulated time run and compare health on both sides just before and just after a
 * moment of interest. They depend on the exact sum of the waits, so changing one wait shifts what
 * the later checks see.
 */
#include "engine/core/Lists.h"
#include "engine/ports/Storage.h"
#include "game/combat/CombatEventsManager.h"
#include "game/combat/enemies/CombatLayouts.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/EnemyData.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "support/GameTest.h"

#include <set>

namespace qv {
namespace {

class EnemyTest : public GameTest {
protected:
    /// A sturdy slime that hits for 4 every two seconds, starting now.
    EnemyController& MeetDummy()
    {
        Enter(RunInFight({0}));
        EnemyController& enemy = *Game().GetActiveEnemies().front();
        enemy.health = 1000;
        enemy.damage = 4;
        enemy.attackCooldown = 2;
        enemy.UpdateWillAttack(true);
        return enemy;
    }
};

TEST_F(EnemyTest, TheHerosBonusIsRoundedHalfToEven)
{
    EnemyController& enemy = MeetDummy();
    // The bonus is a percentage. 10 plus 25% is 12.5 and becomes 12, while 14 plus 25% is 17.5 and
    // becomes 18, the even neighbour both times. At -150% the result would be -5, and the enemy
    // must lose 0 rather than heal.
    for (const auto& [bonus, hit, lost] :
         std::vector<std::array<float, 3>>{{25, 10, 12}, {25, 14, 18}, {-150, 10, 0}}) {
        const float before = enemy.health;
        Hero().damage = bonus;
        enemy.TakeDamage(hit, false);
        EXPECT_EQ(before - enemy.health, lost);
    }
}

TEST_F(EnemyTest, EffectsScaleWithTheMatchAndTheHero)
{
    struct Case {
        AttackEffect effect;
        float multiplier, heroBonus, duration, damage;
    };
    EnemyController& enemy = MeetDummy();
    // A multiplier of 2.5 doubles the slow's 2 seconds but stretches the poison's 3 only to 4.5,
    // so the types scale differently. The hero's bonus is a percentage on the duration: 5 seconds
    // plus 40% make 7, with the damage unchanged.
    for (const Case& each : std::vector<Case>{{{EffectType::SLOW, 2, 0, 0}, 2.5f, 0, 4, 0},
                                              {{EffectType::POISON, 3, 1, 8}, 2.5f, 0, 4.5f, 11},
                                              {{EffectType::BLEED, 5, 0, 10}, 1, 40, 7, 10}}) {
        Hero().effectDuration = each.heroBonus;
        enemy.CreateActiveEffect(each.effect, each.multiplier);
        EXPECT_FLOAT_EQ(enemy.activeEffects.back().duration, each.duration);
        EXPECT_FLOAT_EQ(enemy.activeEffects.back().damage, each.damage);
    }
    // At -100% the duration comes to 0, and such an effect is not added: the count stays at the
    // three from the loop.
    Hero().effectDuration = -100;
    enemy.CreateActiveEffect({EffectType::SLOW, 2, 0, 0}, 1);
    EXPECT_EQ(enemy.activeEffects.size(), 3u);
}

TEST_F(EnemyTest, OnlyTheFirstSlowDelaysTheAttackAndBleedingHurtsWithIt)
{
    EnemyController& enemy = MeetDummy();
    Game().difficultyMode = Constants::DIFFICULTY_EASY;
    enemy.CreateActiveEffect({EffectType::SLOW, 20, 0, 0}, 1);
    enemy.CreateActiveEffect({EffectType::SLOW, 20, 0, 0}, 1);
    enemy.CreateActiveEffect({EffectType::BLEED, 20, 0, 10}, 1);
    // One slow turns the two-second cooldown into four, so the blow falls between 3.9 and 4.3
    // seconds; a second slow that also counted would push it later. Easy mode softens 4 damage to
    // 3, and the bleeding takes its 10 once, with that single attack.
    game->Wait(3900ms);
    EXPECT_EQ(Hero().health, 100);
    game->Wait(400ms);
    EXPECT_EQ(Hero().health, 97);
    EXPECT_EQ(enemy.health, 990);
    game->Wait(3800ms);
    EXPECT_EQ(Hero().health, 97);
}

TEST_F(EnemyTest, APauseStopsAttacksAndPoison)
{
    EnemyController& enemy = MeetDummy();
    enemy.CreateActiveEffect({EffectType::POISON, 3.5f, 1, 2}, 1);
    game->Wait(1500ms);
    game->Tap("pauseButton");
    // Ten seconds would hold several attacks and poison ticks, yet none may count. By 1.7 seconds
    // of play two ticks of 2 have fallen and no blow; by 4 seconds it is four ticks and one blow
    // of 4.
    game->Wait(10s);
    game->Tap("resumeButton");
    game->Wait(200ms);
    EXPECT_EQ(Hero().health, 100);
    EXPECT_EQ(enemy.health, 996);
    game->Wait(2300ms);
    EXPECT_EQ(Hero().health, 96);
    EXPECT_EQ(enemy.health, 992);
}

TEST_F(EnemyTest, TheFiftiethKillDropsOneScroll)
{
    EditSave([](Save& save) { save.statsData.nbEnemiesKilled = 50; });
    Enter(RunInFight({0, 1, 2}));
    WinFight();
    EXPECT_EQ(Hero().gold, 3);
    // Three kills on top of the saved 50 must unlock one power, not one for each kill.
    EXPECT_EQ(Saved().statsData.unlockedPowers.size(), 1u);
    EXPECT_TRUE(Saved().achievementsData.multiKill3);
    EXPECT_FALSE(Saved().achievementsData.multiKill4);
    EXPECT_TRUE(Saved().currentGameData.fightDone);
    game->Tap("closeUnlockButton");
    EXPECT_FALSE(Game().blockingPanelOpen);
}

TEST_F(EnemyTest, EightEnemiesFindRoom)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    for (int round = 0; round < 40; ++round) {
        Game().roomsManager->RemoveAllEnemies();
        for (int i = 0; i < 8; ++i) {
            const auto spawn = Game().roomsManager->SpawnEnemy(EnemyWithPosition(36));
            // Waits for the spawn to finish, so that the next enemy has to find room beside those
            // already standing.
            game->WaitUntil([&spawn] { return spawn.IsDone(); });
        }
        EXPECT_EQ(Game().GetActiveEnemies().size(), 8u);
    }
}

TEST_F(EnemyTest, LayoutsKeepToTheirLimits)
{
    Boot();
    // Collects the different counts seen over 500 random layouts, of one catalogue index or, with
    // a negative kind, of the whole group. Comparing sets checks both ways: no count outside the
    // limits, and each count within them reached.
    const auto countsOf = [this](int biome, int room, int kind = -1) {
        std::set<long> counts;
        for (int i = 0; i < 500; ++i) {
            const auto enemies = CombatLayouts::GenerateRandomLayout(biome, room, Game()).enemies;
            counts.insert(kind < 0 ? Count(enemies)
                                   : std::ranges::count(enemies, kind, &EnemyWithPosition::catalogIndex));
        }
        return counts;
    };
    constexpr int GOBLIN = 3;
    constexpr int HAG = 9;
    Game().difficultyMode = Constants::DIFFICULTY_NORMAL;
    EXPECT_EQ(countsOf(0, 4), (std::set<long>{1}));
    EXPECT_EQ(countsOf(0, 5), (std::set<long>{1, 2}));
    EXPECT_EQ(countsOf(Biomes::SNOW, 1, HAG), (std::set<long>{0, 1, 2}));
    EXPECT_EQ(countsOf(Biomes::VOLCANO, 1), (std::set<long>{5, 6, 7, 8}));
    Game().difficultyMode = Constants::DIFFICULTY_EASY;
    EXPECT_EQ(countsOf(0, 9, GOBLIN), (std::set<long>{0}));
    EXPECT_EQ(countsOf(Biomes::VOLCANO, 1), (std::set<long>{5, 6, 7}));
}

TEST_F(EnemyTest, ABadEntryNamesItsEnemyAndField)
{
    Boot();
    const std::string good = game->GetEngine().ports.assets.Read(ENEMY_DATA_FILE);
    const std::vector<std::array<std::string, 3>> cases{
        {R"("health": )", R"("health": -)", "enemies.json: slime: health"},
        {R"("damage")", R"("damages")", "slime: damages"},
        {R"("summons": ")", R"("summons": "x)", "lich: summons"},
        {R"("bat")", R"("rat")", "rat: no such enemy"},
    };
    for (const auto& [from, to, message] : cases) {
        std::string bad = good;
        // Changes the first match alone. A text that is no longer in the data makes find return
        // npos, and replace then throws std::out_of_range, so a stale case cannot pass unnoticed.
        bad.replace(bad.find(from), from.size(), to);
        EXPECT_THAT([&] { ParseEnemyData(bad); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(message)));
    }
}

// A coroutine of its own, which leaves the action below a plain function: its throw comes out of
// the call itself instead of out of a Task.
Task Take(Milliseconds duration)
{
    co_await Delay(duration);
}

TEST_F(EnemyTest, TheQueueOutlivesSlowAndFailingEvents)
{
    Enter(RunInRoom(RoomTypes::FIRECAMP));
    std::string order;
    const auto event = [&](char name, Milliseconds duration) {
        const auto action = [&order, name, duration](const CombatEventParams&) {
            order += name;
            if (duration == 0ms)
                throw std::runtime_error("broken");
            return Take(duration);
        };
        return CombatEvent{action, {Game(), 0}};
    };
    Game().combatEventsManager->AddEvent(event('b', 0ms));
    Game().combatEventsManager->AddEvent(event('c', 100ms));
    // Added last but run first. It would take 5 seconds, yet the queue moves on after about 3;
    // then 'b' throws, and 'c' must still get its turn.
    Game().combatEventsManager->AddEventFirst(event('a', 5s));
    game->Wait(2900ms);
    EXPECT_EQ(order, "a");
    game->Wait(300ms);
    EXPECT_EQ(order, "abc");
    EXPECT_TRUE(Logged("Combat event action timed out."));
    expectedFailures = 1;
}

} // namespace
} // namespace qv
