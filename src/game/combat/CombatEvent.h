#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <vector>

namespace qv {

class EnemyController;
class GameManager;

struct CombatEventParams {
    CombatEventParams(Handle<GameManager> _gameController, float _powerValue)
        : CombatEventParams(std::move(_gameController), {}, 1, _powerValue)
    {
    }
    CombatEventParams(Handle<GameManager> _gameController, std::vector<Handle<EnemyController>> _enemies,
                      float _powerMultiplier, float _powerValue)
        : gameManager(std::move(_gameController)), enemies(std::move(_enemies)), powerMultiplier(_powerMultiplier),
          powerValue(_powerValue)
    {
    }

    Handle<GameManager> gameManager;
    /// The targets that the player chose, for a power that is aimed.
    std::vector<Handle<EnemyController>> enemies;
    float powerMultiplier;
    float powerValue;
};

/// Starts the sequence of an attack. A lambda given here must call a coroutine, not be one.
using CombatAction = std::function<Task(CombatEventParams)>;

/// One attack, the hero's or an enemy's, waiting for its turn.
struct CombatEvent {
    CombatAction eventAction;
    CombatEventParams eventParams;
};

} // namespace qv
