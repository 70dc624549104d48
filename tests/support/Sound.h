#pragma once

#include <cmath>
#include <numeric>
#include <span>

namespace qv {

/// The root of the mean square.
inline float Loudness(std::span<const float> samples)
{
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

} // namespace qv
