#pragma once

#include "engine/draw/DrawList.h"

namespace qv {

class Object;
class Scene;

/// Flattens what the scene shows into a draw list, leaving out what lies off the screen.
class DrawListBuilder {
public:
    /// The result is valid until the next call.
    const DrawList& Build(const Scene& scene, std::string_view language);

    /// The objects of the canvas that take the pointer at a screen point, topmost first.
    static std::vector<Object*> ObjectsUnder(const Scene& scene, Vec2 point);

private:
    struct Context {
        Affine transform;
        float alpha = 1;
        std::optional<Rect> clip;
        float depth = 0;
    };
    struct Placed {
        int order;
        float depth;
        size_t index;
    };

    template <class Visitor> static void Walk(Object& object, Context context, const Visitor& visit);
    void Collect(Object& root, const Affine& view, std::vector<DrawItem>& items);

    DrawList list;
    std::vector<DrawItem> scratch;
    std::vector<Placed> placed;
};

} // namespace qv
