/*
 * Makes a save look long played: it sets skill levels to 1, enters the powers and one death, then
 * writes the save out.
 */
#include "autoplay/Veteran.h"

#include "game/abilities/Powers.h"
#include "game/core/save/Save.h"

namespace qv {

void MakeVeteran(Save& save)
{
    SkillsData::ForEachField(save.skillsData, [](const char*, int& level) { level = 1; });
    for (const Power& power : Powers::catalog) {
        save.statsData.powersFoundCatalogIndex.push_back(Powers::GetPowerIndex(&power));
        // A power of tier 0 counts as found but gets no entry here.
        if (power.unlockTier != 0)
            save.statsData.unlockedPowers.push_back(power.name);
    }
    save.statsData.nbDeath = 1;
    save.SaveAllData();
}

} // namespace qv
