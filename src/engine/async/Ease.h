#pragma once

namespace qv {

enum class Ease { linear, inSine, outSine, inQuad, inCubic, outQuint, outExpo, inCirc, outCirc, outBack, outBounce };

/// Maps the share of time that has passed to the share of the way that is covered.
float Eased(Ease ease, float t);

} // namespace qv
