/*
 * Gathers the localised kind, name and description of a power or passive item, with its own
 * amounts as arguments of the description.
 */
#include "game/abilities/AbilityTexts.h"

#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/core/Locale.h"

namespace qv {

AbilityTexts AbilityTexts::Of(const Power& power)
{
    // The power's value comes first; the duration of its first effect follows only if it has one.
    std::vector numbers{power.powerValue};
    if (!power.attackEffects.empty())
        numbers.push_back(power.attackEffects.front().duration);
    return {Locale::GetString("grid-power"), Locale::GetString("PowersName", power.name),
            Locale::GetString("PowersDescription", power.name, numbers)};
}

AbilityTexts AbilityTexts::Of(const PassiveItem& item)
{
    return {Locale::GetString("passive-item"), Locale::GetString("PassiveItemsName", item.name),
            Locale::GetString("PassiveItemsDescription", item.name, item.floatParams)};
}

} // namespace qv
