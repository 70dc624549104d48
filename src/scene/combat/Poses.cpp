#include "scene/combat/Poses.h"

#include "engine/async/Ease.h"

#include <cmath>
#include <numbers>

namespace qv::Poses {
namespace {

/// Rises from 0 to 1 and falls back as the share goes from 0 to 1.
float Hump(float share)
{
    return std::sin(share * std::numbers::pi_v<float>);
}

} // namespace

Pose Walk(float share)
{
    const float stride = Hump(2 * share);
    return {.offset = {0, 0.04f * std::abs(stride)}, .rotation = 4 * stride};
}

Pose Lunge(float share, float direction)
{
    // Quick out and slow back, since the blow lands early in the clip.
    const float reach = Hump(std::sqrt(share));
    return {.offset = {0, 0.2f * direction * reach}, .scale = Vec2(1 + 0.12f * reach)};
}

Pose Flinch(float share)
{
    const float pain = 1 - share;
    return {.offset = {0.06f * pain * Hump(5 * share), 0},
            .scale = {1 + 0.14f * pain, 1 - 0.16f * pain},
            .tint = Color::Mix(WHITE, {1, 0.45f, 0.45f, 1}, pain)};
}

Pose Collapse(float share)
{
    const float fall = Eased(Ease::outBounce, share);
    return {.offset = Vec2(0.42f, 0.25f) * fall,
            .rotation = 90 * fall,
            .tint = Color::Mix(WHITE, {0.7f, 0.65f, 0.75f, 1}, share)};
}

Pose Perish(float share)
{
    const float swell = 0.25f * Hump(std::min(share * 3, 1.0f));
    const float sink = Eased(Ease::inQuad, share);
    return {.scale = {1 + 0.4f * sink, 1 + swell - 0.9f * sink},
            .tint = {1, 1 - 0.6f * share, 1 - 0.5f * share, 1 - sink}};
}

} // namespace qv::Poses
