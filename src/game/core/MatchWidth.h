#pragma once

#include "engine/scene/Camera.h"

namespace qv {

/// Fits the camera of its object so that `sceneWidth` units show across the screen and at least twice
/// `sceneHeight` from top to bottom.
class MatchWidth : public Component {
public:
    float sceneWidth = 10;
    float sceneHeight = 10;

private:
    void Start() override { _camera = Owner().Get<Camera>(); }
    void Update() override
    {
        _camera->orthographicSize = glm::max(0.5f * sceneWidth * ScreenSize().y / ScreenSize().x, sceneHeight);
    }

    Handle<Camera> _camera;
};

} // namespace qv
