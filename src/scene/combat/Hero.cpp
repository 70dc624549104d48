/*
 * Makes an animator controller for each skin out of that skin's sprite, then places the player in
 * the room container at its home position. The skin sprites have to be in Ressources before this
 * runs.
 */
#include "game/combat/hero/PlayerController.h"
#include "scene/Builders.h"
#include "scene/combat/Poses.h"
#include "scene/kit/Props.h"

namespace qv {
namespace {

AnimatorController AnimationsOf(Sprite still)
{
    using enum AnimationClip::Mode;
    // Fills three of the five attack frames, so the blow stays in view longer than the frames
    // around it.
    const Sprite strike = still.Frame("attack2");
    return MakeAnimatorController({
        {"isDead", hold, 0.8f, {still}, Poses::Collapse},
        {"attack",
         trigger,
         0.3f,
         {still.Frame("attack1"), strike, strike, strike, still},
         [](float share) { return Poses::Lunge(share, 1); }},
        {"hit", trigger, 0.3f, {still}, Poses::Flinch},
        {"isWalking", loop, 0.45f, {still.Frame("walk1"), still.Frame("walk2")}, Poses::Walk},
        Breathing({still}),
    });
}

} // namespace

void BuildHero(const Stage& stage)
{
#define QV_ANIMATE_SKIN(prefix, id)                                                                                    \
    stage.ressources.prefix##Skin_animator = AnimationsOf(stage.ressources.prefix##Skin_sprite);
    QV_SKINS(QV_ANIMATE_SKIN)

    auto& hero = stage.roomContainer.AddChild("player", PlayerController::HOME).Add<PlayerController>();
    hero.gfx = AddProp(hero.Owner(), "gfx", stage.ressources.paladinSkin_sprite.Name());
    // Gets no controller here, unlike the enemies' animators. The ones made above are kept in
    // Ressources, one for each skin.
    hero.animator = hero.gfx->Owner().Add<Animator>();
    stage.game.player = hero;
}

} // namespace qv
