#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace qv {

/// A component that shows something. On the canvas things are drawn in tree order.
class Drawable : public Component {
public:
    Color color;
    bool enabled = true;
    /// In the world, higher orders are drawn above lower ones.
    int sortingOrder = 0;
    /// On the canvas, the object's rectangle takes the pointer and hides what lies below from it.
    bool catchesPointer = false;

private:
    friend class DrawListBuilder;

    const Drawable* AsDrawable() const final { return this; }
    /// Completes an item that already holds the object's transform and rectangle and the colour.
    /// Returns false when there is nothing to show.
    virtual bool Describe(DrawItem& item) const = 0;
};

} // namespace qv
