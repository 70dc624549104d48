/*
 * Shapes progress for the tweens: each curve leads from 0 at the start to 1 at the end, and
 * outBack goes beyond 1 on the way.
 */
#include "engine/async/Ease.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
constexpr float OVERSHOOT = 1.70158f;

/// A fall and three ever smaller bounces, each a parabola.
float Bounce(float t)
{
    const float x = t * 2.75f;
    // Neighbouring arcs meet at height 1: at x = 2 the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375.
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t)
{
    // Makes both ends exact, as outExpo alone would stop at about 0.999, and keeps the circle
    // curves from taking roots of negative numbers.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::linear: return t;
    case Ease::inSine: return 1 - std::cos(t * QUARTER_TURN);
    case Ease::outSine: return std::sin(t * QUARTER_TURN);
    case Ease::inQuad: return t * t;
    case Ease::inCubic: return t * t * t;
    case Ease::outQuint: return 1 - std::pow(left, 5.0f);
    case Ease::outExpo: return 1 - std::exp2(-10 * t);
    case Ease::inCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::outCirc: return std::sqrt(1 - left * left);
    case Ease::outBack: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case Ease::outBounce: return Bounce(t);
    }
    return t;
}

} // namespace qv
