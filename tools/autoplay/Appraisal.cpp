/*
 * Turns powers, items, rooms and skills into numbers or verdicts from fixed tables and a few
 * figures of the hero. Powers are sorted into families by a part of their name, and the family
 * decides how their value counts and whether they hurt. Nothing is stored between calls, so equal
 * input gives equal results. Scores of rooms and of skills are on scales of their own and cannot
 * be compared with each other.
 */
#include "autoplay/Appraisal.h"

#include "engine/core/Lists.h"
#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/dungeon/RoomTypes.h"

namespace qv::Appraisal {
namespace {

struct Family {
    std::string_view namePart;
    float worthPerValue;
    /// The share of the other enemies that it reaches as well.
    float spread;
    bool hurts;
};

/// The first whose name fits counts.
constexpr std::array FAMILIES{
    Family{"Sword", 1, 0, true},
    Family{"ShotBow", 1, 0.55f, true},
    Family{"Bow", 1, 0.3f, true},
    Family{"Wand", 1, 0.35f, true},
    Family{"Shuriken", 0.9f, 0, true},
    Family{"Poison", 2.5f, 1, true},
    Family{"Freezing", 1, 0.6f, false},
    Family{"Force", 0.7f, 0.3f, false},
    Family{"Shield", 1, 0.3f, false},
    Family{"Boots", 1, 0.3f, false},
    Family{"", 1, 1, true},
};
constexpr float WORTH_OF_AN_EFFECT = 7;

constexpr std::array<std::string_view, 9> BAD_BARGAINS{"Bone",      "Snail",   "DemonsRing", "Bread",     "GreenTablet",
                                                       "RedTablet", "RawMeat", "WoodenLog",  "PinkTablet"};

/// By the start of their keys, the most wanted first.
constexpr std::array<std::string_view, 9> FAVOURITE_SKILLS{
    "gridPowerSlot", "health", "damage", "powerInStartingRoom", "shield", "defense", "enemiesDrop", "supreme", "dodge"};

// The order of the table matters: a name with "ShotBow" in it also contains "Bow", so the longer
// part has to stand first, or the spread would be 0.3 instead of 0.55.
const Family& FamilyOf(const Power& power)
{
    return *std::ranges::find_if(
        FAMILIES, [&power](const Family& family) { return power.name.find(family.namePart) != std::string::npos; });
}

} // namespace

float OfPower(const Power& power, float enemyCount)
{
    const Family& family = FamilyOf(power);
    // A "Wand" of value 10 with one effect is worth 10 * 1 + 7 = 17 against one enemy. Against
    // three it is 17 * (1 + 0.35 * 2) = 28.9.
    const float perEnemy = power.powerValue * family.worthPerValue + WORTH_OF_AN_EFFECT * Count(power.attackEffects);
    return perEnemy * (1 + family.spread * (enemyCount - 1));
}

bool HurtsEnemies(const Power& power)
{
    return FamilyOf(power).hurts;
}

bool IsWorthTaking(const PassiveItem& item)
{
    // Here the whole name has to match, unlike with the families, and an item that is not listed
    // is taken.
    return !Contains(BAD_BARGAINS, item.name);
}

float OfRoom(int roomType, const PlayerController& hero)
{
    // From 0 at full health to 1 at none. At half health a firecamp scores 12.5, above the 8 that
    // is the most another room can reach; it takes the lead once more than 32% of the health is
    // gone.
    const float wounds = 1 - hero.health / hero.maxHealth;
    const bool hasGold = hero.gold >= 20;
    switch (roomType) {
    case RoomTypes::FIRECAMP: return 25 * wounds;
    case RoomTypes::TREASURE: return 6;
    case RoomTypes::SHOP: return hasGold ? 7 : 2;
    case RoomTypes::POWERS_SELLER: return !hasGold ? 1 : hero.HasFreePowerSlot() ? 8 : 4.5f;
    case RoomTypes::HERBS: return hero.herbs < 40 ? 6.5f : 2;
    case RoomTypes::FISHING: return 5.5f;
    case RoomTypes::MINING: return 5;
    case RoomTypes::MYSTERY: return 4;
    case RoomTypes::DEVIL_WHEEL: return 3.5f;
    case RoomTypes::TRADER: return hero.gold >= 80 ? 6 : 1.5f;
    // Below the 0 of room types that are not listed, so a fight ranks last.
    case RoomTypes::COMBAT: return -1;
    default: return 0;
    }
}

float OfSkill(std::string_view key)
{
    // The score is the distance to the end of the list: 9 for a key that starts with the first
    // entry, 1 for the last, and 0 when none fits, because the search then returns the end itself.
    const auto found = std::ranges::find_if(FAVOURITE_SKILLS, [key](auto start) { return key.starts_with(start); });
    return static_cast<float>(FAVOURITE_SKILLS.end() - found);
}

} // namespace qv::Appraisal
