/*
 * Places chests, settles what each one holds and releases it when the chest is opened. Init fixes
 * the content as one number, either a stored one or a fresh draw, so it is known before any tap.
 * Open starts the chain of tweens in Wobble, whose last step hides the chest and calls CreateLoot.
 * There the number is split into kind and amount again: powers and items become free pickups,
 * while gold is dropped and then collected.
 */
#include "game/dungeon/loot/TreasureController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Ressources.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/common/SmokePuff.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {
namespace {

// Both bounds are inclusive: rolls up to 70 give gold, 71 to 90 a passive item and higher ones a
// power.
constexpr int HIGHEST_GOLD_ROLL = 70;
constexpr int HIGHEST_ITEM_ROLL = 90;
constexpr int COINS_PER_DROP = 10;
constexpr int MOST_DRAWS = 1000;

constexpr int WOBBLE_STEPS = 8;
constexpr float WOBBLE_DEGREES = 20;

} // namespace

TreasureController& TreasureController::Place(GameManager& gameManager, Vec2 at, TreasureLootType type, int storedSeed)
{
    TreasureController& treasure = gameManager.ressources->treasure(*gameManager.roomsManager->roomContainer);
    treasure.Owner().position = at;
    treasure.Init(type, storedSeed);
    return treasure;
}

void TreasureController::Init(TreasureLootType _lootType, int _seed)
{
    // Must be set before the draw, because GenerateSeed reads it.
    lootType = _lootType;
    seed = _seed > 0 ? _seed : CreateLootSeed();
}

int TreasureController::CreateLootSeed()
{
    std::vector<int> taken;
    for (const TreasureController* other : FindAll<TreasureController>())
        if (other != this)
            taken.push_back(other->seed);
    int code = GenerateSeed();
    // The limit ends the search when no unused code turns up. The last draw is then kept, even as
    // a duplicate.
    for (int draws = 1; draws < MOST_DRAWS && Contains(taken, code); ++draws)
        code = GenerateSeed();
    return code;
}

int TreasureController::GenerateSeed()
{
    using enum TreasureLootType;
    const int roll = Random::Range(0, 100);
    const TreasureLootType rolled = roll > HIGHEST_ITEM_ROLL ? POWER : roll > HIGHEST_GOLD_ROLL ? PASSIVE_ITEM : GOLDS;
    // When nothing is left to draw, the chest holds the first entry of the catalogue.
    switch (lootType == ALL ? rolled : lootType) {
    case POWER:
        // The max keeps a negative index from slipping into another kind. For an item, 2000 - 1 =
        // 1999 would be read back as power 999.
        return LootCode::POWER + std::max(Powers::GetPowerIndex(Powers::GetRandomNonTakenPower(*gameManager)), 0);
    case PASSIVE_ITEM:
        return LootCode::ITEM +
               std::max(PassiveItems::GetPassiveItemIndex(PassiveItems::GetRandomNonTakenPassiveItem(*gameManager)), 0);
    // A coin loot of 7 gives 3070, read back as 70 coins. The amount has to stay below 1000, or it
    // would change the kind.
    default: return LootCode::GOLD + COINS_PER_DROP * Hero().GetNbCoinLoot();
    }
}

void TreasureController::OnChestTapped()
{
    if (TapReachesIdleRoom(*gameManager))
        Open();
}

void TreasureController::Open()
{
    // Further taps during the wobble end here, so the loot is created once.
    if (std::exchange(opened, true))
        return;
    Audio().chestOpen->Play();
    Wobble(0);
}

void TreasureController::Wobble(int step)
{
    if (step == WOBBLE_STEPS) {
        chest->SetActive(false);
        CreateLoot();
        return;
    }
    if (step == WOBBLE_STEPS - 1)
        PlaySmokePuff(*smoke, {.burstScale = 1.5f, .driftScale = 2});
    // The swings alternate in direction and get quicker, from 0.1 s at step 0 to 0.03 s at step 7.
    Tween::Rotate(chest, step % 2 == 0 ? WOBBLE_DEGREES : -WOBBLE_DEGREES, 0.1f - 0.01f * step)
        .OnComplete([this, step] { Wobble(step + 1); });
}

Task TreasureController::CreateLoot()
{
    // For 2005 the amount is 5 and the kind 2000, which is the passive item at index 5.
    const int amount = seed % 1000;
    const int kind = seed - amount;
    const Vec2 here = Owner().position;
    if (kind == LootCode::POWER) {
        ItemPickupController::Offer(*gameManager, Powers::catalog.at(amount), here);
    } else if (kind == LootCode::ITEM) {
        ItemPickupController::Offer(*gameManager, PassiveItems::catalog.at(amount), here);
    } else if (kind == LootCode::GOLD) {
        gameManager->roomsManager->DropGolds(amount, here);
        co_await Delay(1500ms);
        // Once the room is left, any coins that lie about belong to the next one.
        if (IsAlive())
            co_await Hero().LootGold();
    }
}

} // namespace qv
