/*
 * Registers templates for the beam, the projectiles and the oil spot of special attacks. Nothing
 * is shown when the scene is built: each call of a template adds a new object to the layer it is
 * given.
 */
#include "game/combat/special/LaserBeam.h"
#include "game/combat/special/Projectile.h"
#include "scene/Builders.h"
#include "scene/kit/Widgets.h"

namespace qv {
namespace {

constexpr float BEAM_WIDTH = 48;
constexpr Vec2 OIL_SPOT_SIZE{260};

LaserBeam& AddBeam(Object& layer)
{
    const Sprite ray("fx/beam");
    Object& beam = AddBox(layer, "ESAFX_laserBeam", {Vec2(0), {1, BEAM_WIDTH}});
    // With a length of 1 and the pivot at the left end, a change of length moves only the far end.
    beam.pivot = Anchor::LEFT;
    beam.Add<Image>(ray);
    // The core stays white whatever the tint, which makes the beam look hot.
    AddBox(beam, "core", Box::Fill({0, BEAM_WIDTH * 0.36f})).Add<Image>(ray);
    return beam.Add<LaserBeam>();
}

Template<Projectile> ProjectileTemplate(std::string name, std::string_view picture)
{
    // The name and the sprite are held by value, since the function's parameters are gone when the
    // template is called.
    return [name, sprite = Sprite(picture)](Object& layer) -> Projectile& {
        return AddIcon(layer, name, {Vec2(0), sprite.Size()}, sprite).Owner().Add<Projectile>();
    };
}

Image& AddOilSpot(Object& layer)
{
    return AddIcon(layer, "oilSpot", {Vec2(0), OIL_SPOT_SIZE});
}

} // namespace

void BuildSpecialAttackEffects(const Stage& stage)
{
    Ressources& templates = stage.ressources;
    templates.ESAFX_laserBeam = AddBeam;
    templates.ESAFX_dirtSplash = ProjectileTemplate("ESAFX_dirtSplash", "fx/dirtSplash");
    templates.ESAFX_fog = ProjectileTemplate("ESAFX_fog", "fx/fogBall");
    templates.ESAFX_bluePoint = ProjectileTemplate("ESAFX_bluePoint", "fx/bluePoint");
    templates.ESAFX_bite = ProjectileTemplate("ESAFX_bite", "fx/biteBall");
    templates.oilSpot = AddOilSpot;
}

} // namespace qv
