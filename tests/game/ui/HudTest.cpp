/*
 * Sets the hero's values directly, steps one frame and reads what the heads-up display then shows.
 * The display follows the hero by itself, so the step between a change and its check is what makes
 * the new value visible.
 */
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"
#include "game/abilities/PassiveItems.h"
#include "game/ui/hud/Bars.h"
#include "game/ui/hud/Belongings.h"
#include "game/ui/hud/BuffBadges.h"
#include "support/BoardTest.h"

namespace qv {
namespace {

using HudTest = BoardTest;

TEST_F(HudTest, TheBarsAndCountersFollowTheHero)
{
    Hero().health = 12.5f;
    Hero().gold = 4321;
    game->Step();
    EXPECT_TRUE(game->Shows("12.5 / 100"));
    EXPECT_TRUE(game->Shows("4321"));
    EXPECT_TRUE(game->Shows("2 - 3"));
    // 12.5 of 100 health gives a bar scaled to 0.125.
    EXPECT_FLOAT_EQ(FindFirst<HealthBarController>()->healthBarGUISprite->scale.x, 0.125f);
}

TEST_F(HudTest, ShieldsFadeWhenSpentAndTurnIntoANumberAboveTen)
{
    // In a picture "O" is a white shield, "." one of another colour, and hidden shields are left
    // out. Above ten, the last place goes to the number: 12 armour is nine shields and "+3".
    for (const auto& [armor, maxArmor, picture] : std::vector<std::tuple<int, int, std::string>>{
             {12, 15, "OOOOOOOOO+3"}, {10, 10, "OOOOOOOOOO"}, {3, 5, "OOO.."}, {0, 0, ""}}) {
        Hero().armor = armor;
        Hero().maxArmor = maxArmor;
        game->Step();
        std::string shown;
        for (const auto& shield : FindFirst<ArmorBarController>()->shields)
            if (shield->Owner().IsActiveInHierarchy())
                shown += shield->color == WHITE ? 'O' : '.';
        EXPECT_EQ(shown + (game->Shows("+3") ? "+3" : ""), picture);
    }
}

TEST_F(HudTest, BadgesDropIntoFreePlacesAndLeaveWithTheFight)
{
    const Object& defense = FindFirst<DefenseBuffController>()->Owner();
    Hero().defenseBuff = 12.5f;
    game->Step();
    EXPECT_TRUE(game->Shows("+12%"));
    EXPECT_FALSE(game->Shows("+0%"));
    const float bottom = defense.position.y;

    Hero().dodgeChanceBuff = 3;
    game->Step();
    // The newer badge takes the bottom place and pushes the older one up by 73.
    EXPECT_EQ(FindFirst<DodgeBarController>()->Owner().position.y, bottom);
    EXPECT_EQ(defense.position.y, bottom + 73);

    WinFight();
    EXPECT_FALSE(game->Shows("+12%"));
}

TEST_F(HudTest, AFullShelfShowsTheNewestItems)
{
    for (const PassiveItem& item : PassiveItems::catalog)
        Hero().TakePassiveItem(item);
    game->Step();
    const auto& slots = FindFirst<PassiveItemsListController>()->slots;
    // With n slots and 51 items, the shelf holds entries 51 - n to 50, the oldest of them in
    // front.
    EXPECT_EQ(slots.front()->sprite, PassiveItems::catalog[51 - slots.size()].sprite);
    EXPECT_EQ(slots.back()->sprite, PassiveItems::catalog.back().sprite);
}

} // namespace
} // namespace qv
