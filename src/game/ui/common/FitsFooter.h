#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace qv {

/// Keeps a panel no taller than what it shows: while nothing of its footer is shown, it is shorter by the
/// footer's height. Its bottom edge stays where it is, and what hangs from its top comes down with the top.
class FitsFooter : public Component {
public:
    FitsFooter(float _footerHeight, std::vector<Handle<Object>> _footer)
        : footerHeight(_footerHeight), footer(std::move(_footer))
    {
    }

private:
    void Start() override { fullHeight = Owner().size.y; }
    void Update() override;

    float footerHeight;
    std::vector<Handle<Object>> footer;
    float fullHeight = 0;
};

} // namespace qv
