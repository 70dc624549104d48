/*
 * Starts a run in a later dungeon from the values in the debug panel. The level input sets skills
 * and unlocked powers, the simulation then plays the earlier dungeons on the real hero, and the
 * result is saved as a run and continued. The order matters: the simulation reads the skills, and
 * the save records the hero it leaves behind.
 */
#include "game/dungeon/TestGame.h"

#include "engine/core/Log.h"
#include "engine/draw/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/abilities/Powers.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/hero/Skins.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/core/XPSystem.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/RunSimulation.h"

namespace qv {
namespace {

constexpr int SCROLLS_PER_LEVEL = 2;
constexpr double STARTING_RUN_SECONDS = 10;

/// One skill for each level in the order of the record, leaving the revives as they are.
void GrantProgress(GameManager& gameManager, int level)
{
    Save& save = gameManager.Saved();
    int position = 0;
    SkillsData::ForEachField(save.skillsData, [&](std::string_view key, int& skillLevel) {
        // The position advances only for fields that aren't revives, so these don't use up a
        // level. At level 3 the first three other skills become 1 and the rest 0, even those that
        // stood higher.
        if (!key.starts_with("revive_"))
            skillLevel = position++ < level ? 1 : 0;
    });
    save.statsData.unlockedPowers.clear();
    // Each name is added before the next draw, so the same power isn't drawn twice. Once none is
    // left, the remaining draws add nothing.
    for (int i = 0; i < level * SCROLLS_PER_LEVEL; ++i)
        if (const Power* power = Powers::GetRandomNonUnlockedPower(gameManager))
            save.statsData.unlockedPowers.push_back(power->name);
}

void StoreRunAtStartOf(GameManager& gameManager, int dungeonIndex)
{
    DungeonManager& dungeons = *gameManager.dungeonManager;
    dungeons.SetCurrentDungeon(dungeonIndex);
    dungeons.currentDungeonRooms = dungeons.GenerateDungeon(dungeonIndex);
    gameManager.roomsManager->roomCounter = 0;

    CurrentGameData& run = gameManager.Saved().currentGameData;
    gameManager.difficultyMode = run.difficultyMode;
    // SaveGameState comes first and the fields below are set afterwards, so that it can't
    // overwrite them. SaveAllData then writes the adjusted run.
    gameManager.saveManager->SaveGameState(gameManager, Room());
    run.time = STARTING_RUN_SECONDS;
    run.combatLayout.reset();
    gameManager.Saved().SaveAllData();
}

} // namespace

void TestGame::Start(GameManager& gameManager)
{
    std::int64_t level = 0;
    try {
        level = Utils::ParseInteger(gameManager.heroLevelInput->label->GetText());
    } catch (const std::invalid_argument& error) {
        Log::Error(std::string("The hero level ") + error.what());
        // Unreadable input ends the start before anything has been changed.
        return;
    }
    // Zero or a negative level leaves skills and powers as saved. The limit is applied in 64 bits,
    // before the cast, so a huge number becomes MAX_LEVEL instead of wrapping.
    if (level > 0)
        GrantProgress(gameManager, static_cast<int>(std::min<std::int64_t>(level, XPSystem::MAX_LEVEL)));

    // The selection is both the number of dungeons to simulate and the index of the one to start
    // in: 2 plays dungeons 0 and 1 and starts in 2.
    const int count = std::clamp(gameManager.levelDropdown->Selected(), 0, Biomes::COUNT - 1);
    gameManager.player->Init(Skins::catalog.front(), nullptr);
    RunSimulation simulation(gameManager);
    for (int dungeon = 0; dungeon < count; ++dungeon)
        simulation.PlayDungeon(dungeon);
    Log::Info(simulation.Report());

    StoreRunAtStartOf(gameManager, count);
    gameManager.ContinueGame(false);
}

} // namespace qv
