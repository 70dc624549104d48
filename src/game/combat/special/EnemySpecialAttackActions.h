#pragma once

#include "engine/async/Task.h"
#include "game/combat/enemies/EnemyTemplate.h"

namespace qv {

class EnemyController;
class GameManager;

struct ESAActionParams {
    Handle<GameManager> gameManager;
    /// The attacker, who may be gone before the attack is over.
    Handle<EnemyController> enemy;
    /// The number of shots, or the catalogue index of the enemy to summon.
    float customFloatParams;
};

/// What the special attacks do. Each ends when its effects have landed. Those that strike the board wait
/// for matches to be resolved first, and do nothing if either side has fallen by then.
namespace EnemySpecialAttackActions {

using Action = Task (*)(ESAActionParams);

/// None for a value that names no action.
Action Find(ESAActionsEnum attackAction);

/// Throws oil over random cells.
Task HideGridParts(ESAActionParams params);
/// Spins the board and shuffles it.
Task ClearGrid(ESAActionParams params);
Task FogPieces(ESAActionParams params);
/// Spares the line that the player is sliding.
Task FreezePieces(ESAActionParams params);
Task SpawnEnemies(ESAActionParams params);
Task BitePieces(ESAActionParams params);
/// Turns power pieces into fillers.
Task RemovePieces(ESAActionParams params);
Task KillPieces(ESAActionParams params);

/// Gives up after ten seconds.
Task WaitLineMatchProcessingDone(Handle<GameManager> gameManager);

} // namespace EnemySpecialAttackActions
} // namespace qv
