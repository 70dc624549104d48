/*
 * Moves its object in a straight line to the target, lands the shot there and removes the object
 * at once.
 */
#include "game/combat/special/Projectile.h"

#include "engine/async/Tween.h"
#include "game/core/GameManager.h"

namespace qv {

Task Projectile::Init(ShotStyle style, Vec2 from, Shot shot)
{
    Object& projectile = Owner();
    const Vec2 way = shot.destination - from;
    projectile.SetWorldPosition(from);
    projectile.rotation = DegreesOf(way);

    const float length = glm::length(way);
    // The way is added to the position that SetWorldPosition has just set, so that call must come
    // first.
    Tween::Move(projectile, projectile.position + way, length / style.speed);
    co_await Delay(style.FlightTime(length));
    shot.Land(*gameManager, style.color);
    projectile.Destroy();
}

} // namespace qv
