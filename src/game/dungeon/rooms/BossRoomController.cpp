/*
 * Sets up the boss's room, keeps the health bar current and decides what follows a win. Init
 * places the boss and the board or, if the save says the fight is done, goes straight to
 * BossDefeated. That ends the run in the final room and drops a chest elsewhere. Update watches
 * for the pickup from the chest and brings in or sends off the character who offers to reroll it.
 */
#include "game/dungeon/rooms/BossRoomController.h"

#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "engine/scene/Camera.h"
#include "game/abilities/Powers.h"
#include "game/combat/board/GridController.h"
#include "game/combat/enemies/Enemies.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/hud/Bars.h"

#include <fmt/core.h>

namespace qv {
namespace {

/// How the achievements name the boss of each biome.
constexpr std::array<const char*, Biomes::COUNT> BOSS_KEYS{
    "Cyclop",      "Ogre",        "FaerieDragon", "Wizard",     "FrostGiant", "Planetar", "Lich",
    "DeathKnight", "GreenDragon", "Djinn",        "PurpleWorm", "Efreet",     "RedDragon"};
// Replaces the biome's own entry in the final room.
constexpr const char* FINAL_BOSS_KEY = "BlackDragon";

} // namespace

Task BossRoomController::Init(int _biome)
{
    // Set before anything else, as IsFinalRoom and the lookup in BOSS_KEYS depend on it. A
    // negative biome would be no valid index and becomes 0.
    biome = std::max(_biome, 0);
    boss = nullptr;
    SetupAdDialog();
    adGuy->SetActive(false);
    bonePiles->SetActive(!IsFinalRoom());

    RoomsManager& rooms = *gameManager->roomsManager;
    if (rooms.currentRoom.nextRoomChoices.empty() && biome != Biomes::VOLCANO)
        rooms.AddDoor(RoomTypes::EXIT);

    // The steps of a win run again here, achievements included, and the chest comes back with its
    // stored code.
    if (Saved().currentGameData.fightDone) {
        Audio().ClearAllMusics();
        BossDefeated();
        co_return;
    }
    PlaceBoss();
    co_await gameManager->gridController->InstantiateBoardFromPerms();
}

bool BossRoomController::IsFinalRoom() const
{
    // The counter starts at 0, so in a dungeon of 10 rooms the last one has counter 9.
    return biome == Biomes::VOLCANO &&
           gameManager->roomsManager->roomCounter + 1 == Count(gameManager->dungeonManager->currentDungeonRooms);
}

void BossRoomController::PlaceBoss()
{
    const Ressources& ressources = *gameManager->ressources;
    const EnemyTemplate& kind = Enemies::GetBossByBiome(biome, gameManager->roomsManager->roomCounter, *gameManager);
    boss = ressources.CreateEnemy(kind, *gameManager->roomsManager->roomContainer);
    // The template is recognised by its address, so a copy of it would get the lower position.
    boss->Owner().position = {0, &kind == &ressources.ancientBlackDragon ? 1.54f : 1};
    // Read straight after creation, before any damage, because the bar measures against it.
    bossMaxHealth = boss->health;
}

void BossRoomController::Update()
{
    UpdateBossHealthBar();
    UpdateadGuy();
}

void BossRoomController::UpdateBossHealthBar()
{
    // A boss that is gone or was never placed counts as 0 health.
    ShowHealthShare(*bossHealthBarGUISprite, boss ? boss->health : 0, bossMaxHealth);
}

/// He comes when the chest has given up its power and leaves when that is taken.
void BossRoomController::UpdateadGuy()
{
    // Looked up on each update, since the pickup exists only once the chest has been opened.
    const ItemPickupController* pickup = FindFirst<ItemPickupController>();
    if (!pickup || !adGuy->MayAppear() || adGuy->IsUsed())
        return;
    if (!adGuy->Owner().IsActive())
        adGuy->Appear();
    else if (pickup->itemTaken)
        adGuy->Withdraw();
}

void BossRoomController::SetupAdDialog()
{
    adGuy->SetupAdDialog(AdType::rerollBossPower, "boss-ad-text", [this] { RerollPower(); });
}

void BossRoomController::RerollPower()
{
    adGuy->CloseAdDialog();
    // Init swaps the power on the pickup already in the room. A pickup that has been taken is left
    // alone, as is the old power when there is no other to draw.
    if (auto* pickup = FindFirst<ItemPickupController>(); pickup && !pickup->itemTaken)
        if (const Power* power = Powers::GetRandomNonTakenPower(*gameManager))
            pickup->Init(*power, ItemPickupController::FREE, true);
    adGuy->Grant();
}

Task BossRoomController::BossDefeated()
{
    UnlockAchievement();
    gameManager->RecordProgressEvent("BossDefeated");
    bossHealthBar->SetActive(false);
    if (!IsFinalRoom()) {
        DropChest();
        co_return;
    }
    co_await Delay(1000ms);
    gameManager->GameOver(true);
}

void BossRoomController::UnlockAchievement()
{
    for (const char* difficulty : {"Easy", "Normal"})
        gameManager->TriggerAchievement(
            fmt::format("beat{}{}", IsFinalRoom() ? FINAL_BOSS_KEY : BOSS_KEYS.at(biome), difficulty));
}

void BossRoomController::DropChest()
{
    const float topOfScreen = Camera::Main().ScreenToWorld(CanvasSize()).y;
    // This is a reference into the save. At 0 the chest draws a new code, which is written back
    // below; after a reload the stored code, say 1004, gives the same power again.
    int& stored = Saved().currentGameData.rndTreasureSeed1;
    TreasureController& chest =
        TreasureController::Place(*gameManager, {0, topOfScreen}, TreasureLootType::POWER, stored);
    stored = chest.seed;
    // Saved while the chest is still falling, so that reloading cannot draw another power.
    Saved().SaveCurrentGame();
    Audio().mapMarkerFightAppear->PlayDelayed(0.4f);
    Tween::MoveY(chest, 1, 1).SetEase(Ease::outBounce);
}

} // namespace qv
