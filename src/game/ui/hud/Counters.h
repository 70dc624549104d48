#pragma once

#include "engine/draw/Text.h"
#include "game/combat/hero/PlayerController.h"

namespace qv {

/// Shows how much of one resource the hero carries.
template <int PlayerController::*RESOURCE> class ResourceCounter : public GameComponent {
public:
    explicit ResourceCounter(Text& _counterUIText) : counterUIText(_counterUIText) {}

private:
    void Update() override { counterUIText->SetText(std::to_string(Hero().*RESOURCE)); }

    Handle<Text> counterUIText;
};

using GoldCounterController = ResourceCounter<&PlayerController::gold>;
using MetalCounterController = ResourceCounter<&PlayerController::metalShard>;
using HerbsCounterController = ResourceCounter<&PlayerController::herbs>;
using FishCounterController = ResourceCounter<&PlayerController::fish>;

/// Shows the dungeon and the room, such as "Level 3 - 7".
class RoomCounterController : public GameComponent {
public:
    Handle<Text> roomCounterUIText;

private:
    void Update() override;
};

/// Shows the frame rate, averaged over a short while.
class FPSCounter : public Component {
public:
    float updateInterval = 0.5f;
    Handle<Text> UIText;

private:
    void Start() override { timeleft = updateInterval; }
    void Update() override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

} // namespace qv
