/*
 * Gives the enemies and the skins as two lists for other code to expand. Each list macro takes the
 * name of a second macro and calls it once per entry, in the order written and with nothing in
 * between, so the second macro supplies any comma or semicolon: with `#define NAME(n) n,` the
 * enemies become `slime, bat, skeleton,` and so on. Counted from 0, slime is 0, bat 1 and
 * ancientBlackDragon 39, so an entry put in the middle shifts those after it. Every line of a list
 * but its last must end in a backslash, or the list stops there.
 */
#pragma once

// The enemies and the skins in catalogue order. Each has its fields in `Ressources`.

#define QV_ENEMIES(ENEMY)                                                                                              \
    ENEMY(slime)                                                                                                       \
    ENEMY(bat)                                                                                                         \
    ENEMY(skeleton)                                                                                                    \
    ENEMY(goblin)                                                                                                      \
    ENEMY(wolfRider)                                                                                                   \
    ENEMY(cyclops)                                                                                                     \
    ENEMY(ogre)                                                                                                        \
    ENEMY(frostSalamander)                                                                                             \
    ENEMY(redCap)                                                                                                      \
    ENEMY(bheurHag)                                                                                                    \
    ENEMY(blueWyrmling)                                                                                                \
    ENEMY(iceGolem)                                                                                                    \
    ENEMY(faerieDragon)                                                                                                \
    ENEMY(wizard)                                                                                                      \
    ENEMY(frostGiant)                                                                                                  \
    ENEMY(planetar)                                                                                                    \
    ENEMY(rabbitSoldier)                                                                                               \
    ENEMY(pixie)                                                                                                       \
    ENEMY(gog)                                                                                                         \
    ENEMY(orc)                                                                                                         \
    ENEMY(vampire)                                                                                                     \
    ENEMY(medusa)                                                                                                      \
    ENEMY(lich)                                                                                                        \
    ENEMY(deathKnight)                                                                                                 \
    ENEMY(serpentFly)                                                                                                  \
    ENEMY(bulette)                                                                                                     \
    ENEMY(mummy)                                                                                                       \
    ENEMY(lizardfolk)                                                                                                  \
    ENEMY(anubisWarrior)                                                                                               \
    ENEMY(youngGreenDragon)                                                                                            \
    ENEMY(djinn)                                                                                                       \
    ENEMY(efreet)                                                                                                      \
    ENEMY(purpleWorm)                                                                                                  \
    ENEMY(hellhound)                                                                                                   \
    ENEMY(imp)                                                                                                         \
    ENEMY(satyr)                                                                                                       \
    ENEMY(demon)                                                                                                       \
    ENEMY(griffin)                                                                                                     \
    ENEMY(adultRedDragon)                                                                                              \
    ENEMY(ancientBlackDragon)

// Each entry passes two arguments, a bare name and a string literal, so a macro handed to this
// list needs two parameters where one for the enemies needs one. The string is written out because
// the name does not always give it: paladin goes with "default_skin", while the others are the
// name plus "_skin". Counted from 0, paladin is 0, magician 6, paladin2 7 and magician2 14, so a
// numbered skin does not sit beside its namesake. A `//` comment within the list would swallow the
// entries below it, since the backslashes join the lines before comments are removed.
#define QV_SKINS(SKIN)                                                                                                 \
    SKIN(paladin, "default_skin")                                                                                      \
    SKIN(beastmaster, "beastmaster_skin")                                                                              \
    SKIN(sorcerer, "sorcerer_skin")                                                                                    \
    SKIN(fox, "fox_skin")                                                                                              \
    SKIN(swashbuckler, "swashbuckler_skin")                                                                            \
    SKIN(peasant, "peasant_skin")                                                                                      \
    SKIN(magician, "magician_skin")                                                                                    \
    SKIN(paladin2, "paladin2_skin")                                                                                    \
    SKIN(paladin3, "paladin3_skin")                                                                                    \
    SKIN(beastmaster2, "beastmaster2_skin")                                                                            \
    SKIN(sorcerer2, "sorcerer2_skin")                                                                                  \
    SKIN(fox2, "fox2_skin")                                                                                            \
    SKIN(swashbuckler2, "swashbuckler2_skin")                                                                          \
    SKIN(peasant2, "peasant2_skin")                                                                                    \
    SKIN(magician2, "magician2_skin")
