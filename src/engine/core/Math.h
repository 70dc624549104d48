#pragma once

#include <cmath>

namespace qv {

/// The one rounding of the game: to the nearest whole number, halves to the even one.
inline float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}

inline int RoundToInt(float value)
{
    return static_cast<int>(RoundHalfEven(value));
}

/// One step of a critically damped approach to `target`. `velocity` carries over between steps.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const float next = target + (offset + drift) * decay;
    if (offset * (next - target) > 0)
        return next;
    velocity = 0;
    return target;
}

} // namespace qv
