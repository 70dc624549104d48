#include "engine/Engine.h"

#include "engine/async/Failures.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ports/Storage.h"

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

constexpr double FIXED_STEP = 1.0 / 50;
/// After a stall the game goes on from where it was instead of catching up.
constexpr double LONGEST_FRAME = 0.1;

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(const Ports& _ports) : ports(_ports)
{
    Sprite::AddIndex(ports.assets.Read("/art.index"));
    AudioClip::AddIndex(ports.assets.Read("/sound.index"));
    Random::Seed(ports.seed);
    Failures::Reset();
    currentEngine = this;
}

Engine::~Engine()
{
    // While the scene still stands, since sequences tidy up on it as they unwind.
    while (scheduler.WaitingCount() > 0)
        scheduler.CancelAll(true);
    Failures::SetHandler(nullptr);
    currentEngine = nullptr;
}

Engine& Engine::Current()
{
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::Step(double realSeconds)
{
    const double delta = std::min(realSeconds, LONGEST_FRAME) * clock.scale;
    clock.real += realSeconds;
    clock.game += delta;
    clock.delta = static_cast<float>(delta);
    scheduler.BeginFrame();

    input.Dispatch();
    scene.RunStarts();
    for (fixedTimeOwed += delta; fixedTimeOwed >= FIXED_STEP; fixedTimeOwed -= FIXED_STEP) {
        scene.RunFixedUpdates();
        contacts.Step();
    }
    scene.RunUpdates();
    tweener.Advance(clock.delta);
    scheduler.ResumeDue();
    scene.RemoveDestroyed();
}

void Engine::SetFocused(bool focused)
{
    if (!focused)
        input.Abandon();
    scene.TellFocus(focused);
}

} // namespace qv
