#pragma once

#include "engine/draw/SpriteRenderer.h"

#include <functional>
#include <set>

namespace qv {

/// One animation: frames shown at an even pace, a pose that changes with time, or both.
struct AnimationClip {
    enum class Mode {
        /// Repeats while its boolean parameter is set; always, when it names none.
        loop,
        /// Plays once and stays on its end while its boolean parameter is set.
        hold,
        /// Plays once when its trigger is set.
        trigger,
    };

    std::string parameter{};
    Mode mode = Mode::loop;
    float seconds = 1;
    std::vector<Sprite> frames{};
    /// Takes the share of the clip that has been played.
    std::function<Pose(float)> pose{};
};

/// The animations of one figure. Of those that want to play, the first in the list does.
using AnimatorController = std::shared_ptr<const std::vector<AnimationClip>>;

inline AnimatorController MakeAnimatorController(std::vector<AnimationClip> clips)
{
    return std::make_shared<const std::vector<AnimationClip>>(std::move(clips));
}

/// Plays a controller's clips on the sprite renderer of its object.
class Animator : public Component {
public:
    explicit Animator(AnimatorController _controller = {}) : controller(std::move(_controller)) {}

    float speed = 1;

    void SetController(AnimatorController _controller);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const { return raised.contains(parameter); }
    void SetTrigger(std::string_view parameter);
    /// Clears every parameter and shows the start of the resting animation.
    void Reset();

private:
    void Update() override;
    const AnimationClip* ChooseClip() const;
    void Show();

    AnimatorController controller;
    std::set<std::string> raised;
    std::string trigger;
    const AnimationClip* playing = nullptr;
    float time = 0;
};

} // namespace qv
