/*
 * Builds saved runs by hand, so that play can start in a chosen room or fight. RunInRoom lays out
 * a plan with fights around the wanted room, and RunInFight takes such a run and swaps its
 * enemies.
 */
#include "harness/PreparedRuns.h"

#include "engine/core/Lists.h"
#include "game/core/Constants.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"

namespace qv {

CurrentGameData RunInRoom(int roomType, int dungeonIndex)
{
    const int length = dungeonIndex == 12 ? 21 : 14;
    RoomPlan plan(length, {RoomTypes::COMBAT});
    plan.front() = {RoomTypes::STARTING};
    plan[13] = plan.back() = {RoomTypes::BOSS};
    // Slot 3 has fights at 2 and 4. A boss goes to the last slot, which is 13, or 20 in dungeon
    // 12.
    const int slot = roomType == RoomTypes::STARTING ? 0 : roomType == RoomTypes::BOSS ? length - 1 : 3;
    plan[slot] = {roomType};

    CurrentGameData run{.exist = true, .health = 100, .maxHealth = 100};
    run.powersCatalogIndexes = {0, -1, -1, -1, -1};
    run.powerSlotLevels = {1, 1, 1, 1, 1};
    run.dungeonIndex = dungeonIndex;
    run.dungeonRooms = plan;
    run.roomCounter = slot;
    run.roomType = roomType;
    run.combatLayout = CombatLayout{dungeonIndex, 2, {EnemyWithPosition(0, {0, 1})}};
    run.ForgetWares();
    run.rndMysteryRoomChoice = run.rndDoorPrice = -1;
    run.skinIDSelected = "default_skin";
    run.difficultyMode = Constants::DIFFICULTY_NORMAL;
    return run;
}

CurrentGameData RunInFight(const std::vector<int>& enemies, int dungeonIndex)
{
    CurrentGameData run = RunInRoom(RoomTypes::COMBAT, dungeonIndex);
    run.combatLayout->enemies.clear();
    // Three enemies stand at x = -2, 0 and 2, and a single one at 0; the outermost stay between -3
    // and 3.
    for (int i = 0; i < Count(enemies); ++i)
        run.combatLayout->enemies.emplace_back(enemies[i],
                                               Vec2((2 * i + 1 - Count(enemies)) * 3.0f / Count(enemies), 1));
    return run;
}

} // namespace qv
