#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Tween.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Contacts.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTables.h"

namespace qv {

/// Owns the scene and runs its frames. It has no loop and no clock of its own: whoever drives it says how
/// much time has passed. One exists at a time.
class Engine {
public:
    explicit Engine(const Ports& _ports);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    /// One frame: input, first-frame handlers, fixed steps with trigger contacts, per-frame handlers,
    /// tweens, due sequences, destruction.
    void Step(double realSeconds);
    /// What the scene shows now. Valid until the next call.
    const DrawList& Draw() { return drawListBuilder.Build(scene, strings.SelectedCode()); }
    /// Losing the focus also ends a press.
    void SetFocused(bool focused);

    struct Clock {
        double real = 0;
        double game = 0;
        float delta = 0;
        float scale = 1;
    };

    const Ports ports;
    Clock clock;
    Scene scene;
    Input input;
    Scheduler scheduler;
    Tweener tweener;
    StringTables strings;

private:
    Contacts contacts;
    DrawListBuilder drawListBuilder;
    double fixedTimeOwed = 0;
};

} // namespace qv
