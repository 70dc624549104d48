/*
 * Builds the game's list of powers from one table and answers lookups into it. A table row joins a
 * power's own data to a family, which decides whether the player aims it and what it does when it
 * fires. CreatePowersCatalog turns the rows into entries of the shared catalog, and the lookups,
 * like the draws in the same namespace, hand out pointers or indexes into that vector. It has to
 * run before the others, and running it again leaves earlier pointers dangling.
 */
#include "engine/core/Lists.h"
#include "game/abilities/PowerActions.h"
#include "game/abilities/PowerDescriptions.h"
#include "game/abilities/Powers.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <algorithm>

namespace qv::Powers {
namespace {

/// How the powers of one family act. One without an action of its own is a weapon.
struct Family {
    // Used when the family has no action of its own: ActionOf then hands it to StandardAttack.
    TargetType targets = TargetType::ALL;
    // Null means that the power fires without aiming. CreatePowersCatalog derives
    // needUserSelection from this pointer, so the two cannot disagree.
    void (*aim)(GameManager&) = nullptr;
    // When set, it replaces StandardAttack altogether, so neither targets nor the effects of the
    // row reach the attack.
    Task (*action)(CombatEventParams) = nullptr;
};

constexpr Family SWORD{TargetType::SELECTED, InitUserSelectionArea_SingleDirectAttack};
constexpr Family BOW{TargetType::SELECTED, InitUserSelectionArea_LineAttack};
constexpr Family SHOTBOW{TargetType::SELECTED, InitUserSelectionArea_ConeAttack};
constexpr Family WAND{TargetType::SELECTED, InitUserSelectionArea_ZoneAttack};
constexpr Family SHURIKEN{TargetType::RANDOM};
constexpr Family BOMB{TargetType::ALL};
constexpr Family SUPREME{TargetType::ALL};
// From here on the families carry an action. The designated initializer leaves aim null and
// targets at its default, so these powers need no selection.
constexpr Family BOOTS{.action = PowerActions::RaiseDodge};
constexpr Family FROST{.action = PowerActions::FreezeAll};
constexpr Family VENOM{.action = PowerActions::PoisonAll};
constexpr Family FORCE_RING{.action = PowerActions::RaiseDamage};
constexpr Family SHIELD_RING{.action = PowerActions::RaiseDefense};

// Rows copy these effects, so a change here reaches every weapon that lists the effect, whichever
// its family.
constexpr AttackEffect FREEZE{EffectType::SLOW, 3, 0, 0};
constexpr AttackEffect POISON{EffectType::POISON, 4, 1, 2};
constexpr AttackEffect BLEED{EffectType::BLEED, 5, 0, 10};

// One line of the table. It only lives while the catalogue is being built, so whatever must last
// is copied out of it.
struct Row {
    const char* name;
    const char* displayName;
    Sprite sprite;
    // Relative chance in a WeightedPool: a weight of 1 is drawn about ten times as often as one of
    // 0.1 while both are in the bag.
    float dropWeight;
    // Zero means available from the start. Any other tier must first be unlocked by name, and
    // lower tiers are offered before higher ones.
    int unlockTier;
    Family family;
    float value;
    // Left empty by rows that stop at the value; such weapons pass an empty list to
    // StandardAttack.
    std::vector<AttackEffect> effects{};
};

// The position of a row is part of the data. It selects the description and is the index kept in
// the lists of powers seen and found, so inserting or moving a row shifts the meaning of the
// indexes after it. The name is a key as well: unlocked powers and the starter lists refer to it.
std::vector<Row> Rows(const Ressources& art)
{
    // clang-format off
    return {
        {"MyFirstSword",       "My First Sword",       art.sword_1,           1,    0,  SWORD,       15},
        {"BigSword",           "Big Sword",            art.sword_2,           0.3f, 1,  SWORD,       20},
        {"DragonSword",        "Dragon Sword",         art.sword_3,           0.1f, 2,  SWORD,       25},
        {"IceSword",           "Ice Sword",            art.sword_blue_1,      0.3f, 1,  SWORD,       12, {FREEZE}},
        {"PoisonSword",        "Poison Sword",         art.sword_green_1,     0.3f, 1,  SWORD,       12, {POISON}},
        {"BleedSword",         "Bleed Sword",          art.sword_red_1,       0.3f, 1,  SWORD,       12, {BLEED}},
        {"MyFirstBow",         "My First Bow",         art.bow_1,             1,    0,  BOW,         10},
        {"SoldierBow",         "Soldier Bow",          art.bow_2,             0.3f, 1,  BOW,         15},
        {"HeroBow",            "Hero Bow",             art.bow_3,             0.1f, 2,  BOW,         20},
        {"IceBow",             "Ice Bow",              art.bow_blue_1,        0.3f, 1,  BOW,         8,  {FREEZE}},
        {"PoisonBow",          "Poison Bow",           art.bow_green_1,       0.3f, 1,  BOW,         8,  {POISON}},
        {"BleedBow",           "Bleed Bow",            art.bow_red_1,         0.3f, 1,  BOW,         8,  {BLEED}},
        {"ShotBow S1",         "ShotBow S1",           art.bowSpike_1,        1,    0,  SHOTBOW,     8},
        {"ShotBow S2",         "ShotBow S2",           art.bowSpike_2,        0.3f, 1,  SHOTBOW,     12},
        {"ShotBow S3",         "ShotBow S3",           art.bowSpike_3,        0.1f, 2,  SHOTBOW,     16},
        {"IceShotBow",         "Ice ShotBow",          art.bowSpike_blue_1,   0.3f, 1,  SHOTBOW,     7,  {FREEZE}},
        {"PoisonShotBow",      "Poison ShotBow",       art.bowSpike_green_1,  0.3f, 1,  SHOTBOW,     7,  {POISON}},
        {"BleedShotBow",       "Bleed ShotBow",        art.bowSpike_red_1,    0.3f, 1,  SHOTBOW,     7,  {BLEED}},
        {"MagicWand",          "Magic Wand",           art.magicWand_1,       1,    0,  WAND,        9},
        {"PowerWand",          "Power Wand",           art.magicWand_2,       0.3f, 1,  WAND,        14},
        {"MasterWand",         "Master Wand",          art.magicWand_3,       0.1f, 2,  WAND,        18},
        {"IceWand",            "Ice Wand",             art.magicWand_blue_1,  0.3f, 1,  WAND,        8,  {FREEZE}},
        {"PoisonWand",         "Poison Wand",          art.magicWand_green_1, 0.3f, 1,  WAND,        8,  {POISON}},
        {"BleedWand",          "Bleed Wand",           art.magicWand_red_1,   0.3f, 1,  WAND,        8,  {BLEED}},
        {"SmallShuriken",      "Small Shuriken",       art.shuriken_1,        1,    0,  SHURIKEN,    17},
        {"NinjaShuriken",      "Ninja Shuriken",       art.shuriken_2,        0.3f, 1,  SHURIKEN,    23},
        {"DragonShuriken",     "Dragon Shuriken",      art.shuriken_3,        0.1f, 2,  SHURIKEN,    29},
        {"IceShuriken",        "Ice Shuriken",         art.shuriken_blue_1,   0.3f, 1,  SHURIKEN,    14, {FREEZE}},
        {"PoisonShuriken",     "Poison Shuriken",      art.shuriken_green_1,  0.3f, 1,  SHURIKEN,    14, {POISON}},
        {"BleedShuriken",      "Bleed Shuriken",       art.shuriken_red_1,    0.3f, 1,  SHURIKEN,    14, {BLEED}},
        {"Bomb",               "Bomb",                 art.bomb,              0.3f, 1,  BOMB,        11},
        {"LeatherBoots",       "Leather Boots",        art.boots_1,           1,    0,  BOOTS,       3},
        {"SolidBoots",         "Solid Boots",          art.boots_2,           0.3f, 1,  BOOTS,       4},
        {"FlyingBoots",        "Flying Boots",         art.boots_3,           0.1f, 2,  BOOTS,       5},
        {"FreezingWave",       "Freezing Wave",        art.powerBlue_1,       1,    0,  FROST,       3},
        {"FreezingStorm",      "Freezing Storm",       art.powerBlue_2,       0.3f, 1,  FROST,       5},
        {"FreezingApocalypse", "Freezing Apocalypse",  art.powerBlue_3,       0.1f, 2,  FROST,       7},
        {"PoisonWave",         "Poison Wave",          art.powerGreen_1,      1,    0,  VENOM,       4},
        {"PoisonStorm",        "Poison Storm",         art.powerGreen_2,      0.3f, 1,  VENOM,       7},
        {"PoisonApocalypse",   "Poison Apocalypse",    art.powerGreen_3,      0.1f, 2,  VENOM,       10},
        {"SmallForceRing",     "Small Force Ring",     art.ring_red_1,        1,    0,  FORCE_RING,  7},
        {"NiceForceRing",      "Nice Force Ring",      art.ring_red_2,        0.3f, 1,  FORCE_RING,  10},
        {"GorgeousForceRing",  "Gorgeous Force Ring",  art.ring_red_3,        0.1f, 2,  FORCE_RING,  13},
        {"SmallShieldRing",    "Small Shield Ring",    art.ring_blue_1,       1,    0,  SHIELD_RING, 3},
        {"NiceShieldRing",     "Nice Shield Ring",     art.ring_blue_2,       0.3f, 1,  SHIELD_RING, 4},
        {"GorgeousShieldRing", "Gorgeous Shield Ring", art.ring_blue_3,       0.1f, 2,  SHIELD_RING, 5},
        {"SupremePower",       "Supreme Power",        art.starPower,         0.1f, 10, SUPREME,     500},
    };
    // clang-format on
}

// Chooses what a power runs. LeatherBoots gets RaiseDodge directly, while IceSword gets a lambda
// that calls StandardAttack with SELECTED and the FREEZE effect.
CombatAction ActionOf(const Row& row)
{
    if (row.family.action)
        return row.family.action;
    // Targets and effects are captured by value because the row is gone once the catalogue is
    // built. The lambda is a plain function that returns the task of StandardAttack; as a
    // coroutine itself it could outlive its captures.
    return [targets = row.family.targets, effects = row.effects](CombatEventParams event) {
        return PowerActions::StandardAttack(std::move(event), targets, effects);
    };
}

} // namespace

// Needs gameManager.ressources to be set, since the sprites are copied from there into the
// entries.
void CreatePowersCatalog(GameManager& gameManager)
{
    // Without this a second call would append duplicates, and the size used below would no longer
    // match the row number.
    catalog.clear();
    // The size is read before the entry is added, so it equals the row's position: MyFirstSword
    // takes description 0, BigSword description 1. A new row therefore needs a description at the
    // same place.
    for (const Row& row : Rows(*gameManager.ressources))
        catalog.push_back({
            .name = row.name,
            .displayName = row.displayName,
            .description = POWER_DESCRIPTIONS.at(catalog.size()),
            .dropWeight = row.dropWeight,
            .unlockTier = row.unlockTier,
            .sprite = row.sprite,
            .needUserSelection = row.family.aim != nullptr,
            .InitUserSelectionArea = row.family.aim,
            .CombatEventAction = ActionOf(row),
            .attackEffects = row.effects,
            .powerValue = row.value,
        });
}

// The name is the internal key, such as "ShotBow S1", not the display name. The pointer leads into
// the catalogue itself and must not be kept across a rebuild.
const Power* FindPowerByName(std::string_view name)
{
    return FindEntry(catalog, name, &Power::name);
}

// Relies on each row having a sprite of its own, since the sprite is the whole key.
const Power* FindPowerBySprite(Sprite sprite)
{
    return FindEntry(catalog, sprite, &Power::sprite);
}

// The pointer must come from the catalogue, not from a copy of a Power. BleedSword, the sixth row,
// has index 5.
int GetPowerIndex(const Power* power)
{
    return IndexOfEntry(catalog, power);
}

// Counts the powers that are not available from the start, 37 of the 47 rows. SupremePower is
// among them, although the scroll draw stops at a lower tier.
int CountUnlockable()
{
    return static_cast<int>(std::ranges::count_if(catalog, [](const Power& power) { return power.unlockTier != 0; }));
}

} // namespace qv::Powers
