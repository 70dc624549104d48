#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class SpriteRenderer;

enum class TreasureLootType { ALL, GOLDS, POWER, PASSIVE_ITEM };

/// What a chest holds, as one number that a saved run can store: one of these plus a catalogue index or a
/// number of coins.
namespace LootCode {
inline constexpr int POWER = 1000;
inline constexpr int ITEM = 2000;
inline constexpr int GOLD = 3000;
} // namespace LootCode

/// A chest. A tap makes it wobble, vanish in smoke and leave its loot.
class TreasureController : public GameComponent {
public:
    /// Puts a chest into the room.
    static TreasureController& Place(GameManager& gameManager, Vec2 at, TreasureLootType type, int storedSeed = 0);

    Handle<SpriteRenderer> chest;
    Handle<SpriteRenderer> smoke;
    bool opened = false;
    /// The loot code.
    int seed = 0;

    /// Draws a new code unless `_seed` is above 0.
    void Init(TreasureLootType _lootType, int _seed);
    /// The collider is on `chest` and goes with it, so that it takes no taps meant for the loot.
    void OnChestTapped();
    void Open();

private:
    int CreateLootSeed();
    int GenerateSeed();
    void Wobble(int step);
    Task CreateLoot();

    TreasureLootType lootType = TreasureLootType::ALL;
};

} // namespace qv
