#pragma once

#include "engine/scene/Component.h"

#include <utility>

namespace qv {

struct Power;

/// Loot that jumps out of where it was dropped and lies there until the hero collects it.
class ResourcePickup : public Component {
public:
    void Init(Vec2 pos);
    /// True the first time only, so that nothing is counted twice.
    bool Claim() { return !std::exchange(claimed, true); }

private:
    bool claimed = false;
};

class GoldCoinController : public ResourcePickup {};
class HerbController : public ResourcePickup {};
class FishController : public ResourcePickup {};
class MetalShardController : public ResourcePickup {};

/// Unlocks a power for this and all later runs.
class UnlockScrollController : public ResourcePickup {
public:
    const Power* power = nullptr;

    void Init(Vec2 pos, const Power& _power);
};

} // namespace qv
