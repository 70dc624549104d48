#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace qv::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, hence our own ranges.
std::mt19937_64 generator;

} // namespace

void Seed(std::uint64_t seed)
{
    generator.seed(seed);
}

int Range(int min, int max)
{
    if (max <= min)
        return min;
    return min + static_cast<int>(generator() % static_cast<std::uint64_t>(max - min));
}

float Range(float min, float max)
{
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    const float fraction = static_cast<float>(generator() & STEPS) / STEPS;
    return std::clamp(min + (max - min) * fraction, std::min(min, max), std::max(min, max));
}

Vec2 InsideUnitCircle()
{
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace qv::Random
