#pragma once

#include "engine/async/Task.h"
#include "game/core/Constants.h"
#include "game/core/GameComponent.h"

#include <array>
#include <optional>
#include <vector>

namespace qv {

class Animator;
class DoorController;
class FishController;
class HerbController;
class MetalShardController;
class SpriteRenderer;
struct PassiveItem;
struct Power;
struct Room;
struct Skin;

/// The hero: statistics, belongings, taking hits, dying, collecting loot, walking and aiming. Percentages
/// are plain numbers, 25 meaning 25 %.
class PlayerController : public GameComponent {
public:
    /// Where the hero stands in every room.
    static constexpr Vec2 HOME{0, -2};

    /// Pickups to collect; without a list, every one of that kind in the scene.
    template <class Pickup> using Pickups = std::optional<std::vector<Handle<Pickup>>>;

    Handle<Animator> animator;
    Handle<SpriteRenderer> gfx;
    const Skin* skin = nullptr;
    /// World units per second.
    float walkSpeed = 7;

    bool isDead = false;
    float maxHealth = 100;
    float health = 100;
    int maxArmor = 2;
    /// Each point blocks one hit.
    int armor = 2;

    float dodgeChance = 0;
    float damage = 0;
    float defense = 0;
    float goldLootChance = 0;
    float effectDuration = 0;
    /// The buffs last for one room.
    float dodgeChanceBuff = 0;
    float damageBuff = 0;
    float defenseBuff = 0;

    int gold = 0;
    int metalShard = 0;
    int herbs = 0;
    int fish = 0;

    /// An empty slot holds none.
    std::array<const Power*, Constants::POWER_SLOT_COUNT> equipedPowers{};
    std::array<int, Constants::POWER_SLOT_COUNT> powerSlotLevels{1, 1, 1, 1, 1};
    std::vector<const PassiveItem*> passiveItemsTaken;

    /// One entry for each kill of this run.
    std::vector<int> enemiesKilledCatalogIndex;
    /// What has been offered in this run, which the draws avoid.
    std::vector<int> powersSeenCatalogIndex;
    std::vector<int> passiveItemsSeenCatalogIndex;
    bool reviveUsed = false;
    bool reviveWithAdUsed = false;
    bool hasTakenDamage = false;

    // Set-up and belongings
    void Init(const Skin& _skin, const PassiveItem* starterPassiveItem);
    /// Continues the saved run.
    void Load();
    void SetupSkin(const Skin& _skin);
    /// Brings the hero back to life with full health and armour.
    void Restore();
    void FixStats();
    void ClearBuffs() { dodgeChanceBuff = damageBuff = defenseBuff = 0; }
    void TakePassiveItem(const PassiveItem& item);
    void CheckArmorAchievements();
    /// Into the first empty slot.
    void TakePower(const Power& power);
    void MarkSeen(const Power& power);
    void MarkSeen(const PassiveItem& item);
    int PowerCount() const;
    bool HasFreePowerSlot() const;
    /// The catalogue index of the power in each slot, -1 for an empty one.
    std::vector<int> PowerIndexes() const;

    // Fighting
    void TakeDamage(float amount);
    /// The number, the red flash and the cry for health that has been lost.
    void ShowHurt(int amount);
    void UpdateArmor(int newValue);
    void UpdateHealth(float newValue);
    void UpdateDodgeChance(float newValue);
    /// The free revive works in dungeons below this index.
    int GetMaxUnlockedReviveIndexe() const;
    Task RestoreArmor();

    // Loot
    int GetNbCoinLoot() const;
    /// The coins of a heap of gold, as the starting room and the wheel give it.
    int GetNbCoinsInHeap() const;
    Task LootGold();
    Task LootMetalShard(Pickups<MetalShardController> shards = {});
    Task LootHerbs(Pickups<HerbController> _herbs = {});
    Task LootFish(Pickups<FishController> _fishes = {});
    /// Picks up on the way out of a room whatever it has dropped and the hero has not collected yet.
    Task LootWhatIsLeft();
    Task LootUnlockScroll();

    // Walking and aiming
    /// Starts or stops the walking animation and the footsteps.
    void SetWalking(bool walking);
    /// One straight leg at walking speed.
    Task WalkTo(Vec2 target);
    /// Leaves the hero hidden at its home place.
    Task WalkToTheDoor(Handle<DoorController> door, int roomType);
    /// Turns an aim control so that its upward axis points from the hero to a point of the world.
    void PointAt(Object& control, Vec2 worldPoint) const;
    void DragConeAttack();
    void DragLineAttack();
    void DragZoneAttack();

private:
    void FixedUpdate() override;
    void BeginRun(const Skin& _skin);
    void ResetLook();
    Task Dead();
    void OfferRevive();
    template <class Pickup> Task Collect(Pickups<Pickup> pickups, int PlayerController::*counter);
    std::vector<Vec2> WaypointsOut(int roomType) const;
};

} // namespace qv
