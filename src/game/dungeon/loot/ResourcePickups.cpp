/*
 * Throws loot from where it is dropped to a random spot within one unit, with a quick rise and a
 * bouncing fall.
 */
#include "game/dungeon/loot/ResourcePickups.h"

#include "engine/async/Tween.h"
#include "engine/core/Random.h"

namespace qv {

void ResourcePickup::Init(Vec2 pos)
{
    constexpr float RISE_SECONDS = 0.15f;

    const Vec2 landing = pos + Random::InsideUnitCircle();
    Owner().position = pos;
    Tween::MoveX(*this, landing.x, 0.5f);
    Tween::MoveY(*this, landing.y + 1, RISE_SECONDS).SetEase(Ease::outSine);
    // Waits for the rise to end, so that the two vertical tweens do not overlap.
    Tween::MoveY(*this, landing.y, 0.5f).SetDelay(RISE_SECONDS).SetEase(Ease::outBounce);
}

void UnlockScrollController::Init(Vec2 pos, const Power& _power)
{
    power = &_power;
    ResourcePickup::Init(pos);
}

} // namespace qv
