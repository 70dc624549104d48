#pragma once

#include "engine/draw/Sprite.h"

#include <functional>
#include <span>
#include <vector>

namespace qv {

class GameManager;

struct ApplyEffectParams {
    GameManager& gameManager;
    std::span<const float> floatParams;
};

/// A find that changes the hero's statistics for the rest of the run.
struct PassiveItem {
    /// Its key in the text tables.
    std::string name;
    /// An English stand-in. The interface shows the localised name.
    std::string displayName;
    float dropWeight = 1;
    Sprite sprite;
    /// The amounts of its effect, which are also the arguments of its description.
    std::vector<float> floatParams;
    /// Does not clamp; the caller does.
    std::function<void(const ApplyEffectParams&)> ApplyEffect;
};

} // namespace qv
