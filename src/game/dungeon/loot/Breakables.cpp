/*
 * Breaks the props of a room and turns them into pickups the hero collects. A tap starts the puff,
 * its end hides the prop and drops the loot, and Gather then waits, has the hero pick everything
 * up and frees the doors. All props share blockingPanelOpen, which EnterDoor checks, so no one can
 * leave in the middle of a harvest.
 */
#include "game/dungeon/loot/Breakables.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ResourcePickups.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {
namespace {

// Handles and the list are taken by value, since the coroutine runs on after its caller has
// returned. The source can vanish during the waits; it is tested before the flag is touched.
template <class Pickup>
Task Gather(Handle<Breakable> source, Handle<GameManager> gameManager, std::vector<Handle<Pickup>> dropped,
            Task (PlayerController::*loot)(PlayerController::Pickups<Pickup>))
{
    co_await Delay(1500ms);
    co_await (*gameManager->player.*loot)(dropped);
    co_await Delay(10ms);
    // Another prop of the same kind may have dropped its loot meanwhile. The doors stay closed
    // while such a pickup lies about, and the last harvest to end opens them.
    if (source && !FindFirst<Pickup>())
        gameManager->blockingPanelOpen = false;
}

} // namespace

void Breakable::OnPropTapped()
{
    if (TapReachesRoom(*gameManager))
        Break();
}

void Breakable::Break()
{
    // Sets the mark and reads its old value in one step, so a second tap during the puff can't
    // drop the loot twice.
    if (std::exchange(isBroke, true))
        return;
    gameManager->blockingPanelOpen = true;
    Audio().rockBreak->Play();
    PlaySmokePuff(*smoke, puff, [this] {
        prop->SetActive(false);
        // An earlier harvest may have ended during the puff and freed the doors.
        gameManager->blockingPanelOpen = true;
        Drop();
    });
}

int HerbsBushController::GetNextHealerPrice() const
{
    // In the dungeon with index 3 this gives 29.
    return 20 + 3 * gameManager->dungeonManager->currentDungeonIndex;
}

Task HerbsBushController::CreateHerbs()
{
    // A hero who can already pay the next healer finds less.
    const bool stocked = GetNextHealerPrice() < Hero().herbs;
    // Easy mode comes first and ignores the stock, giving 6 to 8 herbs. Otherwise a stocked hero
    // finds 1 to 3 and others 4 to 6.
    const int count = gameManager->IsEasy() ? Random::Range(6, 9) : stocked ? Random::Range(1, 4) : Random::Range(4, 7);
    return Gather(this, gameManager, gameManager->roomsManager->DropHerbs(count, Owner().position),
                  &PlayerController::LootHerbs);
}

Task MetalRockController::CreateShard()
{
    // Gives 5 to 11 shards in easy mode and 3 to 9 otherwise.
    const int count = gameManager->IsEasy() ? Random::Range(5, 12) : Random::Range(3, 10);
    return Gather(this, gameManager, gameManager->roomsManager->DropMetals(count, Owner().position),
                  &PlayerController::LootMetalShard);
}

} // namespace qv
