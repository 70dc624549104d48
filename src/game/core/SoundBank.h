/*
 * Names the sound sources in three lists, for effects, intros and loops, which a macro passed in
 * as SOURCE turns into code. That macro is called once per name, in the order written, so several
 * expansions of one list stay in step. As the names become fields of one class, each must be a
 * valid identifier and stand only once across the three lists; a repeat would declare the same
 * member twice and not compile. A rename changes the field and the asset name together, and also
 * has to reach direct uses such as `audioManager->ESA_bite->Play()` in the fight code.
 */
#pragma once

// The named sources of the sound bank. Each is a field of `AudioManager` and plays the asset of its name.

#define QV_EFFECT_SOURCES(SOURCE)                                                                                      \
    SOURCE(buttonClickGO)                                                                                              \
    SOURCE(skillAcquire)                                                                                               \
    SOURCE(cannotEquip)                                                                                                \
    SOURCE(removePower)                                                                                                \
    SOURCE(buttonClickSELECT)                                                                                          \
    SOURCE(titleExplosion)                                                                                             \
    SOURCE(tilesMove)                                                                                                  \
    SOURCE(tilesMatch)                                                                                                 \
    SOURCE(mapMarkerAppear)                                                                                            \
    SOURCE(mapMarkerFightAppear)                                                                                       \
    SOURCE(mapZoomIn)                                                                                                  \
    SOURCE(carpetArrival)                                                                                              \
    SOURCE(windNoise)                                                                                                  \
    SOURCE(armorRepair)                                                                                                \
    SOURCE(sleep)                                                                                                      \
    SOURCE(itemClick)                                                                                                  \
    SOURCE(doorClick)                                                                                                  \
    SOURCE(loot)                                                                                                       \
    SOURCE(chestOpen)                                                                                                  \
    SOURCE(nice)                                                                                                       \
    SOURCE(winMusic)                                                                                                   \
    SOURCE(looseMusic)                                                                                                 \
    SOURCE(enemiesXPReward)                                                                                            \
    SOURCE(totalXPReward)                                                                                              \
    SOURCE(xpBarFill)                                                                                                  \
    SOURCE(enemyDie)                                                                                                   \
    SOURCE(enemyHurt)                                                                                                  \
    SOURCE(enemyAttack)                                                                                                \
    SOURCE(playerAttack)                                                                                               \
    SOURCE(playerHurt)                                                                                                 \
    SOURCE(armorTing)                                                                                                  \
    SOURCE(armorRestore)                                                                                               \
    SOURCE(rockBreak)                                                                                                  \
    SOURCE(ESA_laserbeam)                                                                                              \
    SOURCE(ESA_dirtSplash)                                                                                             \
    SOURCE(ESA_fog)                                                                                                    \
    SOURCE(ESA_bluepoint)                                                                                              \
    SOURCE(ESA_bite)                                                                                                   \
    SOURCE(footStepMud)                                                                                                \
    SOURCE(footStepWood)                                                                                               \
    SOURCE(footStepSnow)                                                                                               \
    SOURCE(footStepSand)                                                                                               \
    SOURCE(footStepEarth)                                                                                              \
    SOURCE(falling)                                                                                                    \
    SOURCE(playerDie)                                                                                                  \
    SOURCE(noFightRoom)

// Five of these match a loop once `Intro` is taken off the name: bossRoom, greenLandInterior,
// greenLand, swamp and volcano. snowLandIntro and desertIntro do not, as the loops of those two
// lands are split into A, B, C and Full. Code that pairs an intro with its loop therefore cannot
// rely on the name alone. Being a list of its own, it can be expanded with a different macro from
// the loops, and an entry moved from one list to the other is then set up by the other macro.
#define QV_INTRO_SOURCES(SOURCE)                                                                                       \
    SOURCE(bossRoomIntro)                                                                                              \
    SOURCE(greenLandInteriorIntro)                                                                                     \
    SOURCE(greenLandIntro)                                                                                             \
    SOURCE(snowLandIntro)                                                                                              \
    SOURCE(swampIntro)                                                                                                 \
    SOURCE(desertIntro)                                                                                                \
    SOURCE(volcanoIntro)

// titleMusic and village have no counterpart among the intros, so a lookup that adds `Intro` to a
// loop's name has to cope with finding nothing. The snow and desert loops are four separate
// sources each: a change meant for a whole land has to be made to A, B, C and Full alike. winMusic
// and looseMusic are not here but among the effects, in spite of their names. To add a loop at the
// end, give the volcano line a backslash first; without it the new line falls outside the macro
// and is compiled as ordinary code.
#define QV_LOOP_SOURCES(SOURCE)                                                                                        \
    SOURCE(titleMusic)                                                                                                 \
    SOURCE(bossRoom)                                                                                                   \
    SOURCE(village)                                                                                                    \
    SOURCE(greenLandInterior)                                                                                          \
    SOURCE(greenLand)                                                                                                  \
    SOURCE(snowLandA)                                                                                                  \
    SOURCE(snowLandB)                                                                                                  \
    SOURCE(snowLandC)                                                                                                  \
    SOURCE(snowLandFull)                                                                                               \
    SOURCE(swamp)                                                                                                      \
    SOURCE(desertA)                                                                                                    \
    SOURCE(desertB)                                                                                                    \
    SOURCE(desertC)                                                                                                    \
    SOURCE(desertFull)                                                                                                 \
    SOURCE(volcano)
