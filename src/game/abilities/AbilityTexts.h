#pragma once

#include <string>

namespace qv {

struct PassiveItem;
struct Power;

/// What the player reads about a power or an item, in the selected language.
struct AbilityTexts {
    static AbilityTexts Of(const Power& power);
    static AbilityTexts Of(const PassiveItem& item);

    /// "Power" or "Passive item", without the rarity.
    std::string kind;
    std::string name;
    std::string description;
};

} // namespace qv
