/*
 * Plays out an enemy's death. Dead, started by TakeDamage when health reaches 0, drops the loot
 * and records the kill for the hero at once, then waits for the animation, removes the enemy and
 * reports to the game manager. What is dropped depends on the kind of enemy, the saved skills and
 * the saved number of kills.
 */
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/draw/Animator.h"
#include "engine/scene/Scene.h"
#include "game/abilities/Powers.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/FoundLists.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/save/Save.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ResourcePickups.h"

namespace qv {
namespace {

// Has to equal the enemyName that AsWords makes from "ancientBlackDragon"; with any other spelling
// the final boss would drop loot.
constexpr std::string_view FINAL_BOSS_NAME = "ancient black dragon";
constexpr int KILLS_PER_UNLOCK_SCROLL = 50;

} // namespace

Task EnemyController::Dead()
{
    Audio().enemyDie->Play();
    if (isBoss)
        Audio().ClearAllMusics();
    if (enemyName != FINAL_BOSS_NAME) {
        DropLoot();
        DropUnlockScroll();
    }
    const int catalogIndex = Enemies::GetCatalogIndex(*this);
    Hero().enemiesKilledCatalogIndex.push_back(catalogIndex);
    RecordEnemyFound(*gameManager, catalogIndex);

    SetSelected(false);
    animator->SetBool("isDead", true);
    // Gives the death animation a second on screen before the object goes.
    co_await Delay(1000ms);
    Remove();
    co_await Delay(100ms);
    gameManager->EnemyKill();
}

void EnemyController::DropLoot()
{
    RoomsManager& room = *gameManager->roomsManager;
    const SkillsData& skills = Saved().skillsData;
    const Vec2 here = Owner().position;

    // Ordinary enemies give coins and up to one of each other resource by skill. A boss gives
    // nothing without its skill, and with it rolls each amount separately.
    if (!isBoss) {
        room.DropGolds(Hero().GetNbCoinLoot(), here);
        room.DropMetals(Enemies::RollExtraDrop(skills.enemiesDropMetal), here);
        room.DropHerbs(Enemies::RollExtraDrop(skills.enemiesDropHerbs), here);
        room.DropFishes(Enemies::RollExtraDrop(skills.enemiesDropFishes), here);
    } else if (skills.bossDropRessources > 0) {
        room.DropGolds(Random::Range(1, 6), here);
        room.DropMetals(Random::Range(1, 6), here);
        room.DropHerbs(Random::Range(1, 6), here);
        room.DropFishes(Random::Range(1, 6), here);
    }
}

void EnemyController::DropUnlockScroll()
{
    // Read before EnemyKill is called for this death. Scrolls come at 50, 100, 150 and so on; 0
    // needs its own check because it too divides evenly.
    const int kills = Saved().statsData.nbEnemiesKilled;
    if (kills <= 0 || kills % KILLS_PER_UNLOCK_SCROLL != 0)
        return;
    const Power* power = Powers::GetRandomNonUnlockedPower(*gameManager);
    // There is no scroll if no power was found to unlock or if another scroll is still in the
    // scene.
    if (power && !FindFirst<UnlockScrollController>())
        gameManager->ressources->unlockScroll(*gameManager->roomsManager->roomContainer).Init(Owner().position, *power);
}

} // namespace qv
