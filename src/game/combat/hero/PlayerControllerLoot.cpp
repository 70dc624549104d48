/*
 * Turns pickups lying in the scene into the hero's belongings and works out how many coins a drop
 * gives. Gold, shards, herbs and fish share one path: they are claimed, counted, flown to the hero
 * and destroyed. The unlock scroll flies the same way but unlocks a power instead of raising a
 * counter.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/FoundLists.h"
#include "game/core/GameManager.h"
#include "game/dungeon/loot/ResourcePickups.h"

namespace qv {
namespace {

constexpr Milliseconds FLIGHT_TIME = 300ms;

void FlyTo(Object& pickup, Vec2 target)
{
    Tween::Cancel(pickup);
    Tween::Move(pickup, target, std::chrono::duration<float>(FLIGHT_TIME).count());
}

} // namespace

int PlayerController::GetNbCoinLoot() const
{
    // Each full 100 makes one more coin certain, and the rest is the chance of another. At 130 two
    // are certain and a third has a chance of 130 - 100 = 30. There are never more than four.
    const int certain = goldLootChance >= 200 ? 3 : goldLootChance >= 100 ? 2 : 1;
    return certain + (goldLootChance - (certain - 1) * 100 > Random::Range(0, 100) ? 1 : 0);
}

int PlayerController::GetNbCoinsInHeap() const
{
    // A chance of 50 gives 10 + 5 = 15 coins.
    return 10 + RoundToInt(goldLootChance * 10 / 100);
}

template <class Pickup> Task PlayerController::Collect(Pickups<Pickup> pickups, int PlayerController::*counter)
{
    // Only an absent list means the whole scene; a list that is present but empty collects
    // nothing.
    auto flying = pickups ? *pickups : ToHandles(FindAll<Pickup>());
    // Two chests may each start a collection while the same coins are in the air.
    std::erase_if(flying, [](const Handle<Pickup>& pickup) { return !pickup || !pickup->Claim(); });
    if (flying.empty())
        co_return;

    Audio().loot->Play();
    this->*counter += Count(flying);
    for (const Handle<Pickup>& pickup : flying)
        FlyTo(pickup->Owner(), Owner().position);
    co_await Delay(FLIGHT_TIME);
    // A pickup may have gone during the flight. It has been counted already, so only its removal
    // is skipped.
    for (const Handle<Pickup>& pickup : flying)
        if (pickup)
            pickup->Owner().Destroy();
}

Task PlayerController::LootGold()
{
    // The empty braces name no pickup type, so it is spelled out here.
    return Collect<GoldCoinController>({}, &PlayerController::gold);
}

Task PlayerController::LootMetalShard(Pickups<MetalShardController> shards)
{
    return Collect(std::move(shards), &PlayerController::metalShard);
}

Task PlayerController::LootHerbs(Pickups<HerbController> _herbs)
{
    return Collect(std::move(_herbs), &PlayerController::herbs);
}

Task PlayerController::LootFish(Pickups<FishController> _fishes)
{
    return Collect(std::move(_fishes), &PlayerController::fish);
}

Task PlayerController::LootWhatIsLeft()
{
    // Each counts what it takes at once; only the flights are waited for.
    co_await LootGold();
    co_await LootMetalShard({});
    co_await LootHerbs({});
    co_await LootFish({});
}

Task PlayerController::LootUnlockScroll()
{
    const Handle<UnlockScrollController> scroll = FindFirst<UnlockScrollController>();
    if (!scroll)
        co_return;
    // Read before the wait, because the scroll itself may be gone when the flight ends.
    const Power& power = *scroll->power;
    FlyTo(scroll->Owner(), Owner().position);
    co_await Delay(FLIGHT_TIME);

    UnlockPower(*gameManager, power);
    gameManager->OpenPowerUnlockPopup(power);
    if (scroll)
        scroll->Owner().Destroy();
}

} // namespace qv
