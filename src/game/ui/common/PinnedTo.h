#pragma once

#include "engine/scene/Object.h"

namespace qv {

/// Keeps its object at the same place on the screen as another, for a copy of a picture that must line up with
/// the picture itself whatever the shape of the screen.
class PinnedTo : public Component {
public:
    explicit PinnedTo(Object& _original) : original(_original) {}

private:
    void Update() override
    {
        if (const Vec2 there = original->WorldPosition(); Owner().WorldPosition() != there)
            Owner().SetWorldPosition(there);
    }

    Handle<Object> original;
};

} // namespace qv
