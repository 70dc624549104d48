#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"
#include "game/dungeon/rooms/common/SmokePuff.h"

namespace qv {

class SpriteRenderer;

/// A prop that a tap breaks in a puff of smoke. The hero collects what it drops, and the doors wait until
/// nothing is left lying about.
class Breakable : public GameComponent {
public:
    Handle<SpriteRenderer> prop;
    Handle<SpriteRenderer> smoke;
    bool isBroke = false;

    void OnPropTapped();
    void Break();

protected:
    explicit Breakable(const SmokePuff& _puff) : puff(_puff) {}

private:
    virtual void Drop() = 0;

    SmokePuff puff;
};

class HerbsBushController : public Breakable {
public:
    HerbsBushController() : Breakable({.burstScale = 1, .driftScale = 2}) {}

    int GetNextHealerPrice() const;

private:
    void Drop() override { CreateHerbs(); }
    Task CreateHerbs();
};

class MetalRockController : public Breakable {
public:
    MetalRockController() : Breakable({.burstScale = 2, .driftScale = 2.8f}) {}

private:
    void Drop() override { CreateShard(); }
    Task CreateShard();
};

} // namespace qv
