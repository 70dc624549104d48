/*
 * Picks the clip that should play and writes its frame and pose to the owner's SpriteRenderer.
 * Callers set booleans and one pending trigger; Update advances the time, drops a finished trigger
 * and calls Show, which asks ChooseClip again and restarts the time when the choice differs.
 */
#include "engine/draw/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace qv {

void Animator::SetController(AnimatorController _controller)
{
    controller = std::move(_controller);
    // It points into the old controller's list, so it must be cleared before Show compares or
    // reads it.
    playing = nullptr;
    Show();
}

void Animator::SetBool(const std::string& parameter, bool value)
{
    if (value)
        raised.insert(parameter);
    else
        raised.erase(parameter);
}

void Animator::SetTrigger(std::string_view parameter)
{
    trigger = parameter;
    // Forgetting the clip makes Show take it as new, so a repeated trigger replays from 0.
    if (playing && playing->mode == AnimationClip::Mode::trigger)
        playing = nullptr;
}

void Animator::Reset()
{
    raised.clear();
    trigger.clear();
    playing = nullptr;
    Show();
}

void Animator::Update()
{
    time += Time::Delta() * speed;
    if (playing && playing->mode == AnimationClip::Mode::trigger && time >= playing->seconds)
        trigger.clear();
    Show();
}

const AnimationClip* Animator::ChooseClip() const
{
    if (!controller)
        return nullptr;
    const auto found = std::ranges::find_if(*controller, [this](const AnimationClip& clip) {
        if (clip.mode == AnimationClip::Mode::trigger)
            return clip.parameter == trigger;
        return clip.parameter.empty() || GetBool(clip.parameter);
    });
    return found == controller->end() ? nullptr : &*found;
}

void Animator::Show()
{
    if (const AnimationClip* chosen = ChooseClip(); chosen != playing) {
        playing = chosen;
        time = 0;
    }
    auto* renderer = Owner().Get<SpriteRenderer>();
    if (!playing || !renderer)
        return;
    // A trigger that loses to another clip is dropped here and not saved up for later.
    if (playing->mode != AnimationClip::Mode::trigger)
        trigger.clear();
    if (playing->mode == AnimationClip::Mode::loop)
        time = std::fmod(time, playing->seconds);

    const float share = std::min(time / playing->seconds, 1.0f);
    // With 4 frames, a share of 0.6 gives 2.4 and so frame 2; a share of 1 gives 4, which is held
    // to 3.
    if (const size_t count = playing->frames.size(); count > 0)
        renderer->sprite = playing->frames[std::min(static_cast<size_t>(share * count), count - 1)];
    renderer->pose = playing->pose ? playing->pose(share) : Pose();
}

} // namespace qv
