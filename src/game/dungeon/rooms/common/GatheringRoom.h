#pragma once

#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

namespace qv {

/// What the herbs room and the mining room share: props and small ornaments, scattered without overlap.
class GatheringRoom : public GameComponent {
protected:
    /// False, and the prop is gone, when it found no free place.
    TaskOf<bool> PlaceProp(Handle<Object> prop);
    Task AddRandomDecoration(std::vector<Sprite> sprites);

    /// What has been placed in this visit.
    std::vector<Handle<Object>> currentObj;

private:
    TaskOf<bool> Place(Handle<Object> object, Rect area, int tries);
};

} // namespace qv
