#pragma once

#include <functional>

namespace qv {

class SpriteRenderer;

struct SmokePuff {
    float burstScale = 1;
    float burstSeconds = 0.2f;
    /// The size that it drifts to while it fades.
    float driftScale = 1.5f;
};

/// Bursts from the smoke's present scale and fades away. `whenThickest` is the moment to hide or show what
/// stands in it.
void PlaySmokePuff(SpriteRenderer& smoke, const SmokePuff& puff, std::function<void()> whenThickest = {});

} // namespace qv
