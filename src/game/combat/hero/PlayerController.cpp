/*
 * Sets up the hero for a run and keeps its stats, powers and passive items. Init starts a new run
 * and Load resumes a saved one; both go through BeginRun, which wipes the old state and derives
 * the base stats from the skills. Items then change those stats through TakePassiveItem, which
 * puts them back within bounds each time. Powers, items and the skin are held as pointers, so what
 * they point to must stay in place.
 */
#include "game/combat/hero/PlayerController.h"

#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "game/abilities/PassiveItems.h"
#include "game/abilities/Powers.h"
#include "game/combat/hero/Skins.h"
#include "game/core/FoundLists.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"

namespace qv {

void PlayerController::FixedUpdate()
{
    animator->speed = gameManager->gamePaused ? 0 : 1;
}

void PlayerController::SetupSkin(const Skin& _skin)
{
    skin = &_skin;
    gfx->sprite = skin->sprite;
    animator->SetController(skin->animator);
}

// Shared by the start of a run and by Restore, so a revived hero looks like a new one. A scale of
// 2 is the normal size.
void PlayerController::ResetLook()
{
    Object& figure = gfx->Owner();
    figure.position = Vec2(0);
    figure.rotation = 0;
    figure.scale = Vec2(2);
    gfx->color = WHITE;
    animator->Reset();
}

/// A hero with nothing but what the skills give.
void PlayerController::BeginRun(const Skin& _skin)
{
    SetupSkin(_skin);
    ResetLook();
    Tween::Cancel(*this);

    const SkillsData& skills = Saved().skillsData;
    // The bounds keep a damaged file from overflowing the sums or starting the hero off dead.
    const auto ranks = [](auto... levels) { return (std::clamp(levels, 0, 100) + ...); };
    // Skills of one group add up: levels 1, 1, 0 and 0 give 100 + 50 * 2 = 200 health. Each level
    // is clamped by itself before the sum.
    health = maxHealth = 100.0f + 50.0f * ranks(skills.health1, skills.health2, skills.health3, skills.health4);
    armor = maxArmor = ranks(skills.shield1, skills.shield2, skills.shield3);
    dodgeChance = 4.0f * ranks(skills.dodge1, skills.dodge2, skills.dodge3);
    damage = 10.0f * ranks(skills.damage1, skills.damage2, skills.damage3);
    defense = 8.0f * ranks(skills.defense1, skills.defense2, skills.defense3);
    goldLootChance = 20.0f * ranks(skills.loot1, skills.loot2, skills.loot3);
    effectDuration = 20.0f * ranks(skills.effect1, skills.effect2, skills.effect3);

    ClearBuffs();
    gold = metalShard = herbs = fish = 0;
    // The slots have to be emptied before a power is taken, because TakePower looks for a null
    // entry.
    equipedPowers.fill(nullptr);
    powerSlotLevels.fill(1);
    passiveItemsTaken.clear();
    enemiesKilledCatalogIndex.clear();
    powersSeenCatalogIndex.clear();
    passiveItemsSeenCatalogIndex.clear();
    isDead = reviveUsed = reviveWithAdUsed = hasTakenDamage = false;
}

void PlayerController::Init(const Skin& _skin, const PassiveItem* starterPassiveItem)
{
    // Comes first, as it clears the slots and lists that the rest fills.
    BeginRun(_skin);

    const bool atRandom = Saved().skillsData.randomPowerStart > 0;
    // Without the skill, the run starts with the first power of the catalogue. Only a random one
    // is recorded as found.
    const Power& power = atRandom ? Powers::GetRandomPowerStart(*gameManager) : Powers::catalog.front();
    TakePower(power);
    MarkSeen(power);
    if (atRandom)
        RecordPowerFound(*gameManager, power);
    Saved().miscData.lastStartingPower = power.name;
    Saved().SaveMisc();

    if (starterPassiveItem) {
        TakePassiveItem(*starterPassiveItem);
        MarkSeen(*starterPassiveItem);
        RecordItemFound(*gameManager, *starterPassiveItem);
    }
}

void PlayerController::Load()
{
    const CurrentGameData& run = Saved().currentGameData;
    BeginRun(Skins::GetSkinByID(run.skinIDSelected.value_or("")));

    for (size_t slot = 0; slot < equipedPowers.size(); ++slot) {
        const int index = run.powersCatalogIndexes.at(slot);
        // A negative index means an empty slot. The slot is kept, so powers return to their old
        // positions and keep their levels.
        equipedPowers[slot] = index < 0 ? nullptr : &Powers::catalog.at(index);
        powerSlotLevels[slot] = run.powerSlotLevels.at(slot);
    }
    // The percentages are not saved; taking the items again rebuilds them.
    for (const int index : run.passiveItemsCatalogIndexes)
        TakePassiveItem(PassiveItems::catalog.at(index));

    // The saved values must be set after the items, whose effects may already be in them. If an
    // item gave 50 and 250 was saved, applying it afterwards would give 300.
    maxArmor = run.maxArmor;
    armor = run.armor;
    maxHealth = run.maxHealth;
    health = run.health;
    gold = run.gold;
    metalShard = run.metalShard;
    herbs = run.herbs;
    fish = run.fish;
    enemiesKilledCatalogIndex = run.enemiesKilledCatalogIndex;
    powersSeenCatalogIndex = run.powersSeenCatalogIndex;
    passiveItemsSeenCatalogIndex = run.passiveItemsSeenCatalogIndex;
    reviveUsed = run.reviveUsed;
    reviveWithAdUsed = run.reviveWithAdUsed;
    // Worked out from the other values: 80 of 100 health counts as damage taken. The revive flags
    // are needed too, because a revive fills the health up again.
    hasTakenDamage = health < maxHealth || reviveUsed || reviveWithAdUsed;
}

void PlayerController::Restore()
{
    isDead = false;
    hasTakenDamage = true;
    health = maxHealth;
    armor = maxArmor;
    ResetLook();
}

void PlayerController::FixStats()
{
    // The maxima are put right before the current values are passed on. Items that push maxHealth
    // to -20 leave the hero with a maximum of 1, and a dodgeChance of 130 becomes 100.
    if (maxHealth <= 0)
        maxHealth = 1;
    UpdateHealth(health);
    maxArmor = std::max(maxArmor, 0);
    UpdateArmor(armor);
    dodgeChance = std::min(dodgeChance, 100.0f);
    defense = std::min(defense, 100.0f);
}

void PlayerController::TakePassiveItem(const PassiveItem& item)
{
    passiveItemsTaken.push_back(&item);
    // The same item may be taken repeatedly; each time it is listed and applied again.
    item.ApplyEffect({*gameManager, item.floatParams});
    FixStats();
}

void PlayerController::CheckArmorAchievements()
{
    // The two checks are independent, so a jump from 9 to 15 triggers both achievements.
    if (maxArmor >= 10)
        gameManager->TriggerAchievement("haveBigShield");
    if (maxArmor >= 15)
        gameManager->TriggerAchievement("haveBiggerShield");
}

void PlayerController::TakePower(const Power& power)
{
    // Takes the first empty slot. With none left the index is -1 and at() throws, so callers need
    // to know that there is room.
    equipedPowers.at(IndexOf(equipedPowers, nullptr)) = &power;
}

void PlayerController::MarkSeen(const Power& power)
{
    // Adds an entry at every call, so a power marked twice is listed twice.
    powersSeenCatalogIndex.push_back(Powers::GetPowerIndex(&power));
}

void PlayerController::MarkSeen(const PassiveItem& item)
{
    passiveItemsSeenCatalogIndex.push_back(PassiveItems::GetPassiveItemIndex(&item));
}

int PlayerController::PowerCount() const
{
    return Count(equipedPowers) - static_cast<int>(std::ranges::count(equipedPowers, nullptr));
}

bool PlayerController::HasFreePowerSlot() const
{
    // The limit comes from the skills and not from the length of the array, so an empty slot does
    // not have to be a usable one.
    return PowerCount() < Saved().skillsData.UsablePowerSlots();
}

std::vector<int> PlayerController::PowerIndexes() const
{
    std::vector<int> indexes;
    // Empty slots get an entry too, which keeps each index at the position of its slot, as Load
    // expects.
    for (const Power* power : equipedPowers)
        indexes.push_back(Powers::GetPowerIndex(power));
    return indexes;
}

} // namespace qv
