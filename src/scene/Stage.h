#pragma once

#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

namespace qv {

/// What the builders of the scene work on. Everything that they add lives as long as the scene, so their
/// button actions may hold plain references to it.
struct Stage {
    GameManager& game;
    Ressources& ressources;
    bool debug;

    /// Holds the managers that show nothing.
    Object& systems;
    Object& world;
    /// Holds the backdrops, the hero, the special rooms and all that a room spawns.
    Object& roomContainer;

    // The layers of the canvas from back to front, each as large as the screen.
    Object& hud;
    Object& effects;
    Object& dialogs;
    Object& screens;
    Object& popups;
    Object& curtains;
    Object& notices;
};

} // namespace qv
