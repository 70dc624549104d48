/*
 * Holds the sprites and object templates that other code picks by member name. Sprites are
 * constant and receive their path when the object is constructed, mostly from a macro that derives
 * it from the member's name. Templates, skin animators and CreateEnemy start out
 * default-constructed and must be filled before use; calling an empty CreateEnemy throws
 * std::bad_function_call. The enemy and skin members are generated from the roster macros, so a
 * new roster entry adds its members here.
 */
#pragma once

#include "engine/draw/Animator.h"
#include "engine/scene/Object.h"
#include "game/combat/enemies/EnemyTemplate.h"
#include "game/core/Rosters.h"

namespace qv {

// Named here only as template arguments or in a function signature, so declarations are enough and
// code that uses one of these types needs its header as well.
class AchievementController;
class DamagePopUpController;
class DoorController;
class EnemyController;
class FishController;
class GoldCoinController;
class HerbController;
class HerbsBushController;
class Image;
class ItemPickupController;
class LaserBeam;
class LineController;
class MetalRockController;
class MetalShardController;
class PieceController;
class PieceSlotController;
class Projectile;
class SkillLinkController;
class TreasureController;
class UnlockScrollController;

// Turns QV_SPRITE(icons, sword_1) into a constant sword_1 built from "icons/sword_1". The member's
// name is therefore also the picture's name: rename both together, because the compiler cannot
// notice a path that leads nowhere.
#define QV_SPRITE(folder, name) const Sprite name = Sprite(#folder "/" #name)

/// The pictures and templates that the rules need while the game runs. The scene fills in the templates.
class Ressources : public Component {
public:
    // Powers and passive items
    QV_SPRITE(icons, sword_1);
    // Number and colour are just parts of the name. Each variant is a separate member, so code
    // that moves from one to the next has to name both.
    QV_SPRITE(icons, sword_2);
    QV_SPRITE(icons, sword_3);
    QV_SPRITE(icons, sword_blue_1);
    QV_SPRITE(icons, sword_red_1);
    QV_SPRITE(icons, sword_green_1);
    QV_SPRITE(icons, bow_1);
    QV_SPRITE(icons, bow_2);
    QV_SPRITE(icons, bow_3);
    QV_SPRITE(icons, bow_blue_1);
    QV_SPRITE(icons, bow_red_1);
    QV_SPRITE(icons, bow_green_1);
    QV_SPRITE(icons, bowSpike_1);
    QV_SPRITE(icons, bowSpike_2);
    QV_SPRITE(icons, bowSpike_3);
    QV_SPRITE(icons, bowSpike_blue_1);
    QV_SPRITE(icons, bowSpike_red_1);
    QV_SPRITE(icons, bowSpike_green_1);
    QV_SPRITE(icons, magicWand_1);
    QV_SPRITE(icons, magicWand_2);
    QV_SPRITE(icons, magicWand_3);
    QV_SPRITE(icons, magicWand_blue_1);
    QV_SPRITE(icons, magicWand_red_1);
    QV_SPRITE(icons, magicWand_green_1);
    QV_SPRITE(icons, shuriken_1);
    QV_SPRITE(icons, shuriken_2);
    QV_SPRITE(icons, shuriken_3);
    QV_SPRITE(icons, shuriken_blue_1);
    QV_SPRITE(icons, shuriken_red_1);
    QV_SPRITE(icons, shuriken_green_1);
    QV_SPRITE(icons, boots_1);
    QV_SPRITE(icons, boots_2);
    QV_SPRITE(icons, boots_3);
    QV_SPRITE(icons, armor_1);
    QV_SPRITE(icons, armor_2);
    QV_SPRITE(icons, armor_3);
    QV_SPRITE(icons, lifePotion_1);
    QV_SPRITE(icons, lifePotion_2);
    QV_SPRITE(icons, lifePotion_3);
    QV_SPRITE(icons, ring_red_1);
    QV_SPRITE(icons, ring_red_2);
    QV_SPRITE(icons, ring_red_3);
    QV_SPRITE(icons, ring_blue_1);
    QV_SPRITE(icons, ring_blue_2);
    QV_SPRITE(icons, ring_blue_3);
    QV_SPRITE(icons, powerBlue_1);
    QV_SPRITE(icons, powerBlue_2);
    QV_SPRITE(icons, powerBlue_3);
    QV_SPRITE(icons, powerGreen_1);
    QV_SPRITE(icons, powerGreen_2);
    QV_SPRITE(icons, powerGreen_3);
    QV_SPRITE(icons, bomb);
    QV_SPRITE(icons, starPower);
    QV_SPRITE(icons, apple);
    QV_SPRITE(icons, leek);
    QV_SPRITE(icons, eggplant);
    QV_SPRITE(icons, helmet_1);
    QV_SPRITE(icons, helmet_2);
    QV_SPRITE(icons, helmet_3);
    QV_SPRITE(icons, carrot);
    QV_SPRITE(icons, pill);
    QV_SPRITE(icons, rabbitHat);
    QV_SPRITE(icons, chickenMeat);
    QV_SPRITE(icons, steak);
    QV_SPRITE(icons, bigMeat);
    QV_SPRITE(icons, shield_1);
    QV_SPRITE(icons, shield_2);
    QV_SPRITE(icons, shield_3);
    QV_SPRITE(icons, coin_1);
    QV_SPRITE(icons, coin_2);
    QV_SPRITE(icons, goldBar);
    QV_SPRITE(icons, necklace_1);
    QV_SPRITE(icons, necklace_2);
    QV_SPRITE(icons, necklace_3);
    QV_SPRITE(icons, soup);
    // The path is "icons/sandwish", so the spelling here has to stay that of the picture.
    QV_SPRITE(icons, sandwish);
    QV_SPRITE(icons, rind_redBlue);
    QV_SPRITE(icons, ring_goldEye);
    QV_SPRITE(icons, cloak);
    QV_SPRITE(icons, gloves);
    QV_SPRITE(icons, niceHat);
    QV_SPRITE(icons, starJewel);
    QV_SPRITE(icons, crown);
    QV_SPRITE(icons, candy);
    QV_SPRITE(icons, godHalo);
    QV_SPRITE(icons, pizza);
    QV_SPRITE(icons, chocolat);
    QV_SPRITE(icons, cheese);
    QV_SPRITE(icons, cake);
    QV_SPRITE(icons, bone);
    QV_SPRITE(icons, snail);
    QV_SPRITE(icons, ring_blackgold);
    QV_SPRITE(icons, bread);
    QV_SPRITE(icons, tablet_red);
    QV_SPRITE(icons, tablet_green);
    QV_SPRITE(icons, tablet_pink);
    QV_SPRITE(icons, tablet_blue);
    QV_SPRITE(icons, wood);
    QV_SPRITE(icons, honey);
    QV_SPRITE(icons, horn);
    QV_SPRITE(icons, ring_greenRose);
    QV_SPRITE(icons, rawMeat);
    QV_SPRITE(icons, deadFish);
    QV_SPRITE(icons, mask);
    QV_SPRITE(icons, mushroom);

    // The board
    QV_SPRITE(board, point_1);
    QV_SPRITE(board, point_2);
    QV_SPRITE(board, point_3);
    QV_SPRITE(board, point_4);
    QV_SPRITE(board, redCross);
    Template<LineController> column;
    // Columns and rows share one type, so the compiler would not notice the two being swapped.
    Template<LineController> row;
    Template<PieceSlotController> pieceSlot;
    Template<PieceController> piece;

    // Enemies
#define QV_DECLARE_ENEMY(name) EnemyTemplate name;
    // Expands to one EnemyTemplate member for each name in the roster.
    QV_ENEMIES(QV_DECLARE_ENEMY)
#undef QV_DECLARE_ENEMY
    std::function<EnemyController&(const EnemyTemplate& kind, Object& parent)> CreateEnemy;

    // Skins
#define QV_DECLARE_SKIN(prefix, id)                                                                                    \
    AnimatorController prefix##Skin_animator;                                                                          \
    const Sprite prefix##Skin_sprite = Sprite("heroes/" #prefix);                                                      \
    const Sprite prefix##Skin_presentationSprite = Sprite("heroes/" #prefix "_presentation");
    // Gives each roster entry an animator and two sprites. A prefix of knight would make
    // knightSkin_animator, knightSkin_sprite from "heroes/knight" and
    // knightSkin_presentationSprite from "heroes/knight_presentation". The id is not used here,
    // but the macro must accept it because the roster passes it.
    QV_SKINS(QV_DECLARE_SKIN)
#undef QV_DECLARE_SKIN

    // Things in rooms
    Template<DoorController> door;
    Template<ItemPickupController> itemPickup;
    Template<TreasureController> treasure;
    Template<MetalRockController> metalRock1, metalRock2, metalRock3, metalRock4;
    Template<HerbsBushController> herbsBush1, herbsBush2;
    Template<GoldCoinController> goldCoin;
    Template<MetalShardController> metalShard;
    Template<HerbController> herb;
    Template<FishController> fish;
    Template<UnlockScrollController> unlockScroll;

    // Decorations
    QV_SPRITE(props, brokenBarrel);
    QV_SPRITE(props, brokenBox);
    QV_SPRITE(props, bonePile1);
    QV_SPRITE(props, bonePile2);
    QV_SPRITE(props, bonePile3);
    QV_SPRITE(props, bonePile4);
    QV_SPRITE(props, bonePile5);
    QV_SPRITE(props, torch);
    QV_SPRITE(props, rock1);
    QV_SPRITE(props, rock2);
    QV_SPRITE(props, rock3);
    // The same three herb pictures come in five sets: one without a suffix, then Snow, Swamp,
    // Desert and Volcano. A further set takes three more members.
    QV_SPRITE(props, incomingHerb);
    QV_SPRITE(props, smallHerb1);
    QV_SPRITE(props, smallHerb2);
    QV_SPRITE(props, incomingHerbSnow);
    QV_SPRITE(props, smallHerb1Snow);
    QV_SPRITE(props, smallHerb2Snow);
    QV_SPRITE(props, incomingHerbSwamp);
    QV_SPRITE(props, smallHerb1Swamp);
    QV_SPRITE(props, smallHerb2Swamp);
    QV_SPRITE(props, incomingHerbDesert);
    QV_SPRITE(props, smallHerb1Desert);
    QV_SPRITE(props, smallHerb2Desert);
    QV_SPRITE(props, incomingHerbVolcano);
    QV_SPRITE(props, smallHerb1Volcano);
    QV_SPRITE(props, smallHerb2Volcano);

    // Special attacks
    Template<LaserBeam> ESAFX_laserBeam;
    // Together with the beam above, these carry the names of the ESAFXEnum values. Only the beam
    // has its own type; the other four are all a Projectile.
    Template<Projectile> ESAFX_dirtSplash, ESAFX_fog, ESAFX_bluePoint, ESAFX_bite;
    Template<Image> oilSpot;
    QV_SPRITE(fx, oilSpot_1);
    QV_SPRITE(fx, oilSpot_2);
    QV_SPRITE(fx, oilSpot_3);
    QV_SPRITE(fx, oilSpot_4);
    QV_SPRITE(fx, oilSpot_5);
    QV_SPRITE(fx, oilSpot_6);
    QV_SPRITE(fx, oilSpot_7);
    QV_SPRITE(fx, oilSpot_8);
    QV_SPRITE(fx, oilSpot_9);

    // The interface
    Template<DamagePopUpController> DamagePopUp;
    Template<SkillLinkController> skillLink;
    // Typed only as Object, so users have to look up the components they need on it.
    Template<Object> EnemyKilledXPReward;
    Template<Object> collectionElem;
    Template<AchievementController> achievement;
    // Written out because the member and the picture have different names; the macro would have
    // asked for "ui/gridPowerLock".
    const Sprite gridPowerLock = Sprite("ui/lock");
    QV_SPRITE(skills, reviveIcon1);
    QV_SPRITE(skills, reviveIcon2);
    QV_SPRITE(skills, reviveIcon3);
    QV_SPRITE(skills, reviveIcon4);
    QV_SPRITE(skills, reviveIcon5);
    QV_SPRITE(skills, reviveIcon6);
};

#undef QV_SPRITE

} // namespace qv
