/*
 * Plays the game in small steps: each act tries popups, menus, the fight and the exploring in that
 * order, and waits a moment if none of them had anything to do. Taps go to points found on the
 * shown objects and are followed by a pause taken from the pace. Things that stay out of reach are
 * remembered and passed over later.
 */
#include "autoplay/AutoPlayer.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "harness/Reach.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr Milliseconds GLANCE = 50ms;
constexpr Milliseconds PATIENCE = 5s;
constexpr int TAPS_PER_SLIDE = 3;

} // namespace

void AutoPlayer::Act()
{
    // The first that returns true ends the act, so a popup is dealt with before whatever lies
    // behind it.
    if (!AnswerPopups() && !UseMenus() && !Fight() && !Explore())
        Idle();
}

void AutoPlayer::PlayFor(Milliseconds duration)
{
    PlayUntil([] { return false; }, duration);
}

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const double end = Time::RealSinceStartup() + std::chrono::duration<double>(limit).count();
    while (!condition()) {
        // The limit is looked at between acts only, so a long act can overrun it.
        if (Time::RealSinceStartup() >= end)
            return false;
        Act();
    }
    return true;
}

GameManager& AutoPlayer::Game() const
{
    return *FindFirst<GameManager>();
}

PlayerController& AutoPlayer::Hero() const
{
    return *Game().player;
}

bool AutoPlayer::Tap(ObjectRef target)
{
    const auto point = FindTapPoint(*target);
    if (!point)
        return false;
    game.Tap(*point);
    // A third of the pace: 200ms at a pace of 600ms.
    game.Wait(options.pace / TAPS_PER_SLIDE);
    return true;
}

bool AutoPlayer::Tap(ObjectRef parent, std::string_view name)
{
    // Several shown objects may share the name; those without a tap point are passed over until
    // one takes the tap.
    return std::ranges::any_of(ShownFrom(*parent),
                               [&](Object* object) { return object->name == name && Tap(*object); });
}

bool AutoPlayer::WalkUpTo(ObjectRef thing)
{
    const Handle<Object> target = *thing;
    if (Contains(outOfReach, target))
        return false;
    // True means that this act was used, not that the thing was reached; the caller simply tries
    // again in a later act.
    if (CloseWhatIsOpen() || (Game().blockingPanelOpen && Idle()) || Tap(target))
        return true;
    // A target that is destroyed or hidden meanwhile also ends the wait, so only one that still
    // shows but offers no tap point is written off.
    const auto settled = [&] { return !target || !target->IsActiveInHierarchy() || FindTapPoint(*target); };
    if (!game.WaitUntil(settled, PATIENCE)) {
        Log::Warning(fmt::format("The automatic player cannot reach '{}'.", target->name));
        outOfReach.push_back(target);
    }
    return Idle();
}

bool AutoPlayer::Idle()
{
    game.Wait(GLANCE);
    return true;
}

} // namespace qv
