/*
 * Animates smoke in two steps of scale, a burst and then a slow drift, while its colour fades out.
 */
#include "game/dungeon/rooms/common/SmokePuff.h"

#include "engine/async/Tween.h"
#include "engine/draw/SpriteRenderer.h"

namespace qv {

void PlaySmokePuff(SpriteRenderer& smoke, const SmokePuff& puff, std::function<void()> whenThickest)
{
    constexpr float DRIFT_SECONDS = 2;

    Tween::Cancel(smoke);
    smoke.color = WHITE;
    // With the default burst of 0.2 seconds, fade and drift both run from 0.2 to 2.2 seconds.
    Tween::Tint(smoke, WHITE, CLEAR, DRIFT_SECONDS).SetDelay(0.2f);
    // `smoke` is captured by reference and must outlive the burst.
    Tween::Scale(smoke, puff.burstScale, puff.burstSeconds).OnComplete([&smoke, puff, whenThickest] {
        Tween::Scale(smoke, puff.driftScale, DRIFT_SECONDS);
        if (whenThickest)
            whenThickest();
    });
}

} // namespace qv
