/*
 * Holds the layout and the requirements of the skill tree as one table, which the skill tree
 * screen walks from first to last to create its nodes. The order is part of the data: a node looks
 * up its requirements among those already created, and the last entry is drawn larger with a glow,
 * so new skills belong before it. In the present table each requirement sits exactly one row below
 * the node that names it, and only the first node has none.
 */
#pragma once

#include <vector>

namespace qv {

/// A node of the skill tree. Rows count upwards from 0 and columns from -2 at the left to 2 at the right.
struct SkillNode {
    // Must be unique and match the entries of other nodes' lists letter for letter, since the
    // screen finds a required node by this name. It also serves as the skill's level key and as
    // the name of its picture under "skills/".
    const char* key;
    // Rows are 295 apart and start at 190 from the bottom of the chart, so row 0 lies at 190 and
    // row 25 at 7565.
    int row;
    // Columns are 210 apart, so -2 lies at -420. Nodes are 176 wide, which leaves 34 between
    // neighbours; two nodes half a column apart in the same row would overlap.
    float column;
    /// Any one of these opens the way to it. Each is listed before it.
    std::vector<const char*> required{};
};

// clang-format off
inline const std::vector<SkillNode> SKILL_CHART{
    {"randomPowerStart",           0,  0},
    {"powerInStartingRoom",        1, -1, {"randomPowerStart"}},
    {"gridPowerSlot3",             1,  1, {"randomPowerStart"}},
    {"enemiesDropHerbs",           2, -2, {"powerInStartingRoom"}},
    {"damage1",                    2,  0, {"powerInStartingRoom", "gridPowerSlot3"}},
    {"dodge1",                     2,  2, {"gridPowerSlot3"}},
    {"loot1",                      3, -1, {"enemiesDropHerbs", "damage1"}},
    {"health1",                    3,  1, {"damage1", "dodge1"}},
    {"enemiesDropMetal",           4, -2, {"loot1"}},
    {"fishingEasier",              4, -1, {"loot1"}},
    {"defense1",                   4,  1, {"health1"}},
    {"revive_1_p1",                4,  2, {"health1"}},
    {"threeItemsShop",             5, -1, {"enemiesDropMetal", "fishingEasier"}},
    {"shield1",                    5,  1, {"defense1"}},
    {"revive_1_p2",                5,  2, {"revive_1_p1"}},
    {"gridPowerSlot4",             6,  0, {"threeItemsShop", "shield1"}},
    {"revive_1_p3",                6,  2, {"revive_1_p2"}},
    {"goldsInStartingRoom",        7, -1, {"gridPowerSlot4"}},
    {"effect1",                    7,  1, {"gridPowerSlot4"}},
    {"enemiesDropFishes",          8, -1, {"goldsInStartingRoom"}},
    {"damage2",                    8,  1, {"effect1"}},
    {"health2",                    9,  0, {"enemiesDropFishes", "damage2"}},
    {"bossDropRessources",        10, -1, {"health2"}},
    {"devilWheelCheaper",         10,  1, {"health2"}},
    {"revive_2_p1",               11, -2, {"bossDropRessources"}},
    {"freePotionShop",            11, -1, {"bossDropRessources"}},
    {"dodge2",                    11,  1, {"devilWheelCheaper"}},
    {"revive_2_p2",               12, -2, {"revive_2_p1"}},
    {"shield2",                   12,  0, {"freePotionShop", "dodge2"}},
    {"revive_2_p3",               13, -2, {"revive_2_p2"}},
    {"gridPowerSlot5",            13,  0, {"shield2"}},
    {"passiveItemInStartingRoom", 14, -1, {"gridPowerSlot5"}},
    {"skipRoomFree",              14,  1, {"gridPowerSlot5"}},
    {"loot2",                     15, -1, {"passiveItemInStartingRoom"}},
    {"effect2",                   15,  1, {"skipRoomFree"}},
    {"health3",                   16,  0, {"loot2", "effect2"}},
    {"betterPotionShop",          17, -1, {"health3"}},
    {"freeMysteryRoom",           17,  1, {"health3"}},
    {"defense2",                  18, -1, {"betterPotionShop"}},
    {"twoPowersShop",             18,  1, {"freeMysteryRoom"}},
    {"revive_3_p1",               18,  2, {"freeMysteryRoom"}},
    {"shield3",                   19,  0, {"defense2", "twoPowersShop"}},
    {"revive_3_p2",               19,  2, {"revive_3_p1"}},
    {"effect3",                   20, -1, {"shield3"}},
    {"loot3",                     20,  1, {"shield3"}},
    {"revive_3_p3",               20,  2, {"revive_3_p2"}},
    {"treasureInStartingRoom",    21,  0, {"effect3", "loot3"}},
    {"health4",                   22,  0, {"treasureInStartingRoom"}},
    {"damage3",                   23, -1, {"health4"}},
    {"defense3",                  23,  1, {"health4"}},
    {"dodge3",                    24,  0, {"damage3", "defense3"}},
    {"supremeSkill",              25,  0, {"dodge3"}},
};
// clang-format on

} // namespace qv
