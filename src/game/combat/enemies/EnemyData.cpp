/*
 * Turns the text of the enemy data file into templates and refuses anything it does not fully
 * understand. ParseEnemyData checks the names at the top level, ReadEnemy and ReadSpecialAttack
 * read one object each through Fields, and every complaint ends in Reject, which throws. The
 * roster macro supplies the names and their order, so positions here agree with those in the enemy
 * catalogue.
 */
#include "game/combat/enemies/EnemyData.h"

#include "engine/core/Lists.h"
#include "game/core/Rosters.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

namespace qv {
namespace {

using Json = nlohmann::json;

#define QV_ENEMY_NAME(name) #name,
constexpr std::array NAMES{QV_ENEMIES(QV_ENEMY_NAME)};

// OneOf returns a position in this list that is cast to ESAActionsEnum, so both must keep the same
// order.
constexpr std::array ACTION_NAMES{"hideGridParts", "clearGrid",  "fogPieces",    "freezePieces",
                                  "spawnEnemies",  "bitePieces", "removePieces", "killPieces"};
// Keeps numbers well inside the range of int, which xpReward is cast to.
constexpr float LARGEST_NUMBER = 1e6f;

[[noreturn]] void Reject(std::string_view where, std::string_view problem)
{
    throw std::runtime_error(fmt::format("assets{}: {}: {}", ENEMY_DATA_FILE, where, problem));
}

/// One JSON object of an enemy, read field by field.
struct Fields {
    std::string enemy;
    // Only a reference, so the JSON value has to outlive this object.
    const Json& json;

    void Expect(bool holds, std::string_view field, std::string_view demand) const
    {
        if (!holds)
            Reject(enemy, fmt::format("{} {}", field, demand));
    }

    // Has to be the first call on an entry: the lookup in At throws an error of the JSON library
    // if the value is not an object. Refusing unknown names catches a misspelt optional field,
    // which would otherwise silently get its default.
    void AllowOnly(std::initializer_list<std::string_view> known) const
    {
        Expect(json.is_object(), "the entry", "must be an object");
        for (const auto& field : json.items())
            Expect(Contains(known, field.key()), field.key(), "is not a known field");
    }

    // A missing field without a default comes back as null, which fails the type checks of
    // Positive and OneOf. That is how required fields are enforced.
    Json At(const char* field, const Json& otherwise = nullptr) const { return json.value(field, otherwise); }

    float Positive(const char* field) const
    {
        const Json value = At(field);
        // The type is tested first, so text is refused before it is compared with a number. 0
        // fails, 0.5 and 1000000 pass.
        Expect(value.is_number() && value > 0 && value <= LARGEST_NUMBER, field, "must be a number above 0");
        return value;
    }

    template <class Names> int OneOf(const char* field, const Names& names) const
    {
        const Json value = At(field);
        const int index = value.is_string() ? IndexOf(names, value.get<std::string>()) : -1;
        Expect(index >= 0, field, "names nothing that exists");
        return index;
    }
};

EnemyTemplate::SpecialAttack ReadSpecialAttack(const Fields& fields)
{
    fields.AllowOnly({"action", "cooldown", "cells", "summons"});
    EnemyTemplate::SpecialAttack attack;
    attack.attackAction = static_cast<ESAActionsEnum>(fields.OneOf("action", ACTION_NAMES));
    attack.attackCooldown = fields.Positive("cooldown");
    // The one parameter has a meaning that depends on the action. A summons stores the position of
    // the enemy in the roster, which is also its catalogue index; clearGrid needs no number and
    // keeps 0.
    if (attack.attackAction == ESAActionsEnum::spawnEnemies)
        attack.customFloatParams = static_cast<float>(fields.OneOf("summons", NAMES));
    else if (attack.attackAction != ESAActionsEnum::clearGrid)
        attack.customFloatParams = fields.Positive("cells");
    return attack;
}

/// "wolfRider" becomes "wolf rider".
std::string AsWords(std::string_view name)
{
    std::string words;
    for (const char letter : name) {
        // Every capital starts a new word, so "ancientBlackDragon" gives "ancient black dragon". A
        // capital at the front would leave a leading space.
        if (std::isupper(letter))
            words += ' ';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

EnemyTemplate ReadEnemy(const Fields& fields)
{
    fields.AllowOnly({"health", "damage", "attackCooldown", "xpReward", "isBoss", "specialAttacks"});
    // Only isBoss and specialAttacks may be left out; they default to false and to an empty list.
    const Json isBoss = fields.At("isBoss", false);
    fields.Expect(isBoss.is_boolean(), "isBoss", "must be true or false");
    const Json specials = fields.At("specialAttacks", Json::array());
    fields.Expect(specials.is_array(), "specialAttacks", "must be a list");

    // The cast of xpReward drops fractions, so 12.7 gives 12.
    EnemyTemplate enemy{
        .name = fields.enemy,
        .enemyName = AsWords(fields.enemy),
        .sprite = Sprite("enemies/" + fields.enemy),
        .xpReward = static_cast<int>(fields.Positive("xpReward")),
        .health = fields.Positive("health"),
        .attackCooldown = fields.Positive("attackCooldown"),
        .damage = fields.Positive("damage"),
        .isBoss = isBoss,
        .specialAttacks = {},
    };
    for (const Json& special : specials)
        enemy.specialAttacks.push_back(ReadSpecialAttack({fields.enemy, special}));
    return enemy;
}

} // namespace

std::vector<EnemyTemplate> ParseEnemyData(std::string_view text)
{
    Json file;
    // Syntax errors are rethrown in the same form as the other complaints, with the path of the
    // file.
    try {
        file = Json::parse(text);
    } catch (const Json::exception& error) {
        Reject("not valid JSON", error.what());
    }
    // Runs before the search for missing entries, so a misspelt enemy is reported under the name
    // that stands in the file.
    for (const auto& entry : file.items())
        if (!Contains(NAMES, entry.key()))
            Reject(entry.key(), "no such enemy is in the roster");

    std::vector<EnemyTemplate> enemies;
    // Goes by the roster and not by the file, whose order therefore does not matter.
    for (const char* name : NAMES) {
        // Must precede file[name], which would insert a null entry for a missing name.
        if (!file.contains(name))
            Reject(name, "the entry is missing");
        enemies.push_back(ReadEnemy({name, file[name]}));
    }
    return enemies;
}

} // namespace qv
