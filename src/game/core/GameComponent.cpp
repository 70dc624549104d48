/*
 * Looks up the GameManager once, at construction, so the hub has to exist before any component
 * that reaches others through it.
 */
#include "game/core/GameComponent.h"

#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

namespace qv {

GameComponent::GameComponent() : gameManager(FindFirst<GameManager>())
{
}

PlayerController& GameComponent::Hero() const
{
    return *gameManager->player;
}

AudioManager& GameComponent::Audio() const
{
    return *gameManager->audioManager;
}

Save& GameComponent::Saved() const
{
    return gameManager->Saved();
}

} // namespace qv
