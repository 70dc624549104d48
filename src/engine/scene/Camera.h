#pragma once

#include "engine/scene/Scene.h"

namespace qv {

/// Looks straight at the world from its object's position. Screen points are canvas units from the
/// bottom left of the screen.
class Camera : public Component {
public:
    static Camera& Main() { return Scene::Current().MainCamera(); }

    /// Half the visible height, in world units.
    float orthographicSize = 10;

    Affine View() const
    {
        const float zoom = CanvasSize().y / (2 * orthographicSize);
        return Affine::From(CanvasSize() / 2.0f - Owner().position * zoom, 0, Vec2(zoom));
    }
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Unmap(point); }
};

} // namespace qv
