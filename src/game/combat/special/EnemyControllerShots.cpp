/*
 * Creates the effect that a shot's style asks for and sends it from the enemy to the shot's
 * target.
 */
#include "engine/scene/Camera.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/special/LaserBeam.h"
#include "game/combat/special/Projectile.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

namespace qv {

Task EnemyController::CreateESAFX(const ShotStyle& style, const Shot& shot)
{
    const Ressources& templates = *gameManager->ressources;
    Object& layer = *gameManager->effectsLayer;
    // Shot destinations are screen points, so the enemy's place is converted to match.
    const Vec2 from = Camera::Main().WorldToScreen(WorldPosition());
    switch (style.actionType) {
    case ESAFXEnum::laserBeam: return templates.ESAFX_laserBeam(layer).Init(style, from, shot);
    case ESAFXEnum::dirtSplash: return templates.ESAFX_dirtSplash(layer).Init(style, from, shot);
    case ESAFXEnum::fog: return templates.ESAFX_fog(layer).Init(style, from, shot);
    case ESAFXEnum::bluePoint: return templates.ESAFX_bluePoint(layer).Init(style, from, shot);
    case ESAFXEnum::bite: return templates.ESAFX_bite(layer).Init(style, from, shot);
    }
    // Reached when the type has no case above. The caller still gets a task to await, but no shot
    // lands.
    return DoNothing();
}

} // namespace qv
