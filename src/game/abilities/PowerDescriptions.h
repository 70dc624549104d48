#pragma once

#include <array>

namespace qv {

/// The `description` of each power, in catalogue order. The player never sees these.
inline constexpr std::array POWER_DESCRIPTIONS{
    "Hit an enemy with a simple sword<br><br>Damage : 15",
    "Hit an enemy with a big sword<br><br>Damage : 30",
    "Hit an enemy with a dragon sword<br><br>Damage : 60",
    "Hit an enemy with an ice sword<br>The enemy will freeze for 4 seconds<br><br>Damage : 10",
    "Hit an enemy with a poison sword<br>The enemy will be poisoned for 5 seconds<br><br>Damage : 10",
    "Hit an enemy with a bleed sword<br>The hit will cause enemy bleeding during 5 seconds<br><br>Damage : 10",
    "Fire an arrow that hit all enemies in line<br><br>Damage : 5",
    "Fire an arrow that hit all enemies in line<br><br>Damage : 10",
    "Fire an arrow that hit all enemies in line<br><br>Damage : 20",
    "Fire an arrow that hit all enemies in line<br>The enemy will freeze for 5 seconds<br><br>Damage : 5",
    "Fire an arrow that hit all enemies in line<br>The enemy will be poisoned for 5 seconds<br><br>Damage : 5",
    "Fire an arrow that hit all enemies in line<br>The hit will cause enemy bleeding during 5 seconds<br><br>Damage : "
    "5",
    "Fire multiple arrows that hit all enemies in thie area<br><br>Damage : 3",
    "Fire multiple arrows that hit all enemies in thie area<br><br>Damage : 6",
    "Fire multiple arrows that hit all enemies in thie area<br><br>Damage : 12",
    "Fire multiple arrows that hit all enemies in thie area<br>The enemy will freeze for 5 seconds<br><br>Damage : 3",
    "Fire multiple arrows that hit all enemies in thie area<br>The enemy will be poisoned for 5 seconds<br><br>Damage "
    ": 3",
    "Fire multiple arrows that hit all enemies in thie area<br>The hit will cause enemy bleeding during 5 "
    "seconds<br><br>Damage : 3",
    "Cast a spell that hit all enemies in the area<br><br>Damage : 4",
    "Cast a spell that hit all enemies in the area<br><br>Damage : 8",
    "Cast a spell that hit all enemies in the area<br><br>Damage : 16",
    "Cast a spell that hit all enemies in the area<br>The enemy will freeze for 5 seconds<br><br>Damage : 4",
    "Cast a spell that hit all enemies in the area<br>The enemy will be poisoned for 5 seconds<br><br>Damage : 4",
    "Cast a spell that hit all enemies in the area<br>The hit will cause enemy bleeding during 5 seconds<br><br>Damage "
    ": 4",
    "Throw a shuriken that will randomly hit an enemy<br><br>Damage : 18",
    "Throw a shuriken that will randomly hit an enemy<br><br>Damage : 36",
    "Throw a shuriken that will randomly hit an enemy<br><br>Damage : 72",
    "Throw a shuriken that will randomly hit an enemy<br>The enemy will freeze for 5 seconds<br><br>Damage : 18",
    "Throw a shuriken that will randomly hit an enemy<br>The enemy will be poisoned for 5 seconds<br><br>Damage : 18",
    "Throw a shuriken that will randomly hit an enemy<br>The hit will cause enemy bleeding during 5 "
    "seconds<br><br>Damage : 18",
    "Throw a bomb to damage all enemies<br><br>Damage : 10",
    "Increases dodge chance by 2% for the level",
    "Increases dodge chance by 4% for the level",
    "Increases dodge chance by 6% for the level",
    "Freezes all enemies for 3 seconds",
    "Freezes all enemies for 5 seconds",
    "Freezes all enemies for 7 seconds",
    "Poisons all enemies for 4 seconds",
    "Poisons all enemies for 7 seconds",
    "Poisons all enemies for 10 seconds",
    "Increase damage by 5% for the level",
    "Increase damage by 10% for the level",
    "Increase damage by 20% for the level",
    "Increase defense by 10% for the level",
    "Increase defense by 20% for the level",
    "Increase defense by 40% for the level",
    "Massive damage to all enemies",
};

} // namespace qv
