#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace qv {

class EnemyController;

/// The tag of the aim controls' colliders.
inline constexpr const char* ATTACK_LOCATION_TAG = "attackLocation";

/// Sits on an enemy's picture and passes taps and the touch of the aim controls on to the enemy.
class EnemyGFXController : public Component, public TapHandler {
private:
    void OnCreated() override;
    void OnTap() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Handle<EnemyController> enemyController;
};

} // namespace qv
