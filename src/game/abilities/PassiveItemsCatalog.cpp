/*
 * Builds the list of passive items from a table of rows and finds entries in it.
 * `CreatePassiveItemsCatalog` splits the changes of each row, putting the amounts in `floatParams`
 * and keeping the stats in the `ApplyEffect` closure. When an item is applied, the closure joins
 * the two again by position, and `Apply` adds each amount to the hero. The game manager needs its
 * `ressources` before the catalogue is built, and the lookups have nothing to find until then.
 */
#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "game/abilities/PassiveItems.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

#include <cctype>

namespace qv::PassiveItems {
namespace {

/// `health` and `armor` move the present value along with the maximum. `armorLoss` subtracts its amount.
enum class Stat { health, maxHealth, armor, armorLoss, dodge, damage, defense, gold, duration };

// One step of an item's effect. The description receives `amount` as it stands here, sign
// included: Pizza passes 30 and -5, whereas Chocolate passes 40 and a positive 1 for its
// `armorLoss`.
struct Change {
    Stat stat;
    float amount;
};

// A catalogue entry before it is built. `AsWords` derives the display name from `name`, so a new
// name needs a capital at the start of each word.
struct Row {
    const char* name;
    Sprite sprite;
    float dropWeight;
    std::vector<Change> changes;
};

// A row's position becomes its catalogue index, so new rows belong at the end. The order within
// `changes` counts too, because it fixes which argument of the description each amount is: for
// BowlOfSoup, health 20 comes first and armor 1 second.
std::vector<Row> Rows(const Ressources& art)
{
    using enum Stat;
    // clang-format off
    return {
        {"Apple",             art.apple,          1.0f, {{health, 20}}},
        {"Leek",              art.leek,           0.5f, {{health, 30}}},
        {"Eggplant",          art.eggplant,       0.2f, {{health, 50}}},
        {"DelicateHelmet",    art.helmet_1,       1.0f, {{defense, 4}}},
        {"SolidHelmet",       art.helmet_2,       0.5f, {{defense, 8}}},
        {"HeroHelmet",        art.helmet_3,       0.2f, {{defense, 12}}},
        {"Carrot",            art.carrot,         1.0f, {{dodge, 2}}},
        {"VitaminPill",       art.pill,           0.5f, {{dodge, 3}}},
        {"RabbitHat",         art.rabbitHat,      0.2f, {{dodge, 5}}},
        {"ChickenLeg",        art.chickenMeat,    1.0f, {{damage, 5}}},
        {"Steak",             art.steak,          0.5f, {{damage, 10}}},
        {"BigMeat",           art.bigMeat,        0.2f, {{damage, 20}}},
        {"SolidShield",       art.shield_2,       0.4f, {{armor, 1}}},
        {"HeroShield",        art.shield_3,       0.2f, {{armor, 2}}},
        {"Coin",              art.coin_1,         1.0f, {{gold, 20}}},
        {"BigCoin",           art.coin_2,         0.5f, {{gold, 50}}},
        {"GoldBar",           art.goldBar,        0.2f, {{gold, 70}}},
        {"Necklace",          art.necklace_1,     1.0f, {{duration, 10}}},
        {"RareNecklace",      art.necklace_2,     0.5f, {{duration, 20}}},
        {"MythicNecklace",    art.necklace_3,     0.2f, {{duration, 40}}},
        {"BowlOfSoup",        art.soup,           0.2f, {{health, 20}, {armor, 1}}},
        {"Sandwish",          art.sandwish,       0.3f, {{health, 20}, {damage, 5}}},
        {"RingOfTheBigSnake", art.ring_goldEye,   0.3f, {{damage, 8}, {duration, 20}}},
        {"UnifiedRing",       art.rind_redBlue,   0.3f, {{damage, 8}, {defense, 4}}},
        {"DancerCloak",       art.cloak,          0.2f, {{armor, 1}, {dodge, 3}}},
        {"SolidGloves",       art.gloves,         0.2f, {{armor, 1}, {defense, 4}}},
        {"NiceHat",           art.niceHat,        0.3f, {{dodge, 4}, {defense, 3}}},
        {"TheStar",           art.starJewel,      0.2f, {{dodge, 3}, {defense, 3}, {armor, 1}}},
        {"TheKingsCrown",     art.crown,          0.2f, {{dodge, 3}, {defense, 3}, {damage, 30}}},
        {"ASpecialCandy",     art.candy,          0.1f, {{health, 30}, {damage, 15}, {duration, 20}, {armor, 1}}},
        {"GodsHalo",          art.godHalo,        0.1f, {{health, 30}, {armor, 1}, {damage, 15},
                                                        {dodge, 4}, {defense, 4}, {duration, 10}, {gold, 20}}},
        {"Pizza",             art.pizza,          0.7f, {{health, 30}, {damage, -5}}},
        {"Chocolate",         art.chocolat,       0.7f, {{health, 40}, {armorLoss, 1}}},
        {"Cheese",            art.cheese,         0.7f, {{health, 30}, {defense, -4}}},
        {"Cake",              art.cake,           0.7f, {{health, 30}, {dodge, -3}}},
        {"Bone",              art.bone,           0.5f, {{maxHealth, -40}, {armor, 1}}},
        {"Snail",             art.snail,          0.5f, {{dodge, -10}, {armor, 1}}},
        {"DemonsRing",        art.ring_blackgold, 0.5f, {{defense, -12}, {armor, 1}}},
        {"Bread",             art.bread,          0.5f, {{damage, -15}, {armor, 1}}},
        {"GreenTablet",       art.tablet_green,   0.7f, {{dodge, 3}, {maxHealth, -25}}},
        {"PinkTablet",        art.tablet_pink,    0.7f, {{dodge, 5}, {armorLoss, 1}}},
        {"BlueTablet",        art.tablet_blue,    0.7f, {{dodge, 4}, {defense, -5}}},
        {"RedTablet",         art.tablet_red,     0.7f, {{dodge, 4}, {damage, -10}}},
        {"WoodenLog",         art.wood,           0.7f, {{defense, 5}, {maxHealth, -25}}},
        {"Honey",             art.honey,          0.7f, {{defense, 10}, {armorLoss, 1}}},
        {"BillyGoatHorn",     art.horn,           0.7f, {{defense, 5}, {dodge, -4}}},
        {"FragrantRing",      art.ring_greenRose, 0.7f, {{defense, 5}, {damage, -8}}},
        {"RawMeat",           art.rawMeat,        0.7f, {{damage, 10}, {maxHealth, -25}}},
        {"Fish",              art.deadFish,       0.7f, {{damage, 15}, {armorLoss, 1}}},
        {"StrangeMask",       art.mask,           0.7f, {{damage, 10}, {dodge, -3}}},
        {"MushroomCap",       art.mushroom,       0.7f, {{damage, 10}, {defense, -3}}},
    };
    // clang-format on
}

void Apply(PlayerController& hero, Stat stat, float amount)
{
    switch (stat) {
    // Falls through so that both values move together: an Apple adds 20 to `health` and 20 to
    // `maxHealth`. `maxHealth` alone leaves `health` as it is, so after a Bone with its -40
    // `health` can exceed the maximum until the caller clamps it.
    case Stat::health: hero.health += amount; [[fallthrough]];
    case Stat::maxHealth: hero.maxHealth += amount; break;
    // Flips the sign and then shares the armor case: Chocolate's 1 becomes -1 and lowers both
    // `maxArmor` and `armor` by one.
    case Stat::armorLoss: amount = -amount; [[fallthrough]];
    case Stat::armor:
        hero.maxArmor += RoundToInt(amount);
        hero.armor += RoundToInt(amount);
        break;
    case Stat::dodge: hero.dodgeChance += amount; break;
    case Stat::damage: hero.damage += amount; break;
    case Stat::defense: hero.defense += amount; break;
    case Stat::gold: hero.goldLootChance += amount; break;
    case Stat::duration: hero.effectDuration += amount; break;
    }
}

/// "TheKingsCrown" becomes "The King's Crown".
std::string AsWords(std::string_view name)
{
    std::string words;
    for (const char letter : name) {
        // The test for an empty string keeps a space from the front. At the 'C' of
        // "TheKingsCrown", `words` is "The Kings"; the apostrophe goes in before its last letter
        // and the space after it. The possessives are listed by hand, so a name with another one
        // needs its ending added here.
        if (std::isupper(letter) && !words.empty()) {
            if (words.ends_with("Kings") || words.ends_with("Gods") || words.ends_with("Demons"))
                words.insert(words.size() - 1, "'");
            words += ' ';
        }
        words += letter;
    }
    return words;
}

} // namespace

void CreatePassiveItemsCatalog(GameManager& gameManager)
{
    // Emptying and refilling the vector invalidates the item pointers handed out before, so a
    // rebuild must not happen while something such as the hero's list of taken items still holds
    // them.
    catalog.clear();
    for (const Row& row : Rows(*gameManager.ressources)) {
        // The reference serves for this pass only, since the next `emplace_back` may move the
        // vector's storage.
        PassiveItem& item = catalog.emplace_back();
        item.name = row.name;
        item.displayName = AsWords(row.name);
        item.dropWeight = row.dropWeight;
        item.sprite = row.sprite;
        for (const Change& change : row.changes)
            item.floatParams.push_back(change.amount);
        // The closure holds its own copy of the changes, because the rows are gone once the loop
        // ends. It reads the amounts from `params` and not from the item, so the caller must pass
        // at least as many as there are changes, in the same order.
        item.ApplyEffect = [changes = row.changes](const ApplyEffectParams& params) {
            for (size_t i = 0; i < changes.size(); ++i)
                Apply(*params.gameManager.player, changes[i].stat, params.floatParams[i]);
        };
    }
}

int GetPassiveItemIndex(const PassiveItem* passiveItem)
{
    return IndexOfEntry(catalog, passiveItem);
}

const PassiveItem* FindPassiveItemBySprite(Sprite sprite)
{
    return FindEntry(catalog, sprite, &PassiveItem::sprite);
}

const PassiveItem* FindPassiveItemByName(std::string_view name)
{
    // Matches the key, such as "TheKingsCrown", and not the `displayName`.
    return FindEntry(catalog, name, &PassiveItem::name);
}

} // namespace qv::PassiveItems
