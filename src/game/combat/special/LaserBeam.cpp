/*
 * Stretches a beam from the enemy to the target, lands the shot once it has reached full length,
 * then fades it and destroys the object.
 */
#include "game/combat/special/LaserBeam.h"

#include "engine/async/Tween.h"
#include "engine/draw/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace qv {

Task LaserBeam::Init(ShotStyle style, Vec2 from, Shot shot)
{
    Object& beam = Owner();
    beam.Get<Image>()->color = style.color;
    beam.SetWorldPosition(from);
    beam.scale = {0, 1};
    beam.rotation = DegreesOf(shot.destination - from);

    const float length = glm::distance(from, shot.destination);
    // A length of 1000 at speed 4000 grows in 0.25 seconds. FlightTime gives the same 250 ms, so
    // the hit comes as the beam arrives.
    Tween::ScaleX(beam, length, length / style.speed).SetEase(Ease::inSine);
    co_await Delay(style.FlightTime(length));
    Audio().ESA_laserbeam->Stop();
    shot.Land(*gameManager, style.color);

    Tween::Fade(beam, 0, 0.4f);
    Tween::ScaleY(beam, 0, 0.4f);
    co_await Delay(400ms);
    beam.Destroy();
}

} // namespace qv
