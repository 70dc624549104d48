/*
 * Builds and runs tweens. The factories put a Tween into the current engine's list and hand back a
 * reference for setting ease, delay or callback, and the engine then advances the list once a
 * frame. Each tween turns its elapsed time into an eased share and passes it to its apply
 * function, which writes the value. A tween that is over is only marked, and leaves the list at
 * the end of Tweener::Advance.
 */
#include "engine/async/Tween.h"

#include "engine/Engine.h"
#include "engine/async/Failures.h"
#include "engine/draw/Drawable.h"

#include <cmath>

namespace qv {

Tween& Tween::Begin(ObjectRef object, float seconds, std::function<void(float)> apply)
{
    // A list keeps this reference valid while others are added, even from a running callback.
    Tween& tween = Engine::Current().tweener.tweens.emplace_back();
    tween.owner = *object;
    tween.duration = seconds;
    tween.apply = std::move(apply);
    return tween;
}

template <class T> Tween& Tween::Field(ObjectRef object, T& field, T to, float seconds)
{
    return Begin(object, seconds, [&field, to, from = std::optional<T>()](float share) mutable {
        if (!from)
            from = field;
        // Lands on the target exactly, without rounding from the sum.
        field = share == 1 ? to : *from + (to - *from) * share;
    });
}

Tween& Tween::Move(ObjectRef object, Vec2 to, float seconds)
{
    return Field(object, object->position, to, seconds);
}

Tween& Tween::MoveX(ObjectRef object, float to, float seconds)
{
    return Field(object, object->position.x, to, seconds);
}

Tween& Tween::MoveY(ObjectRef object, float to, float seconds)
{
    return Field(object, object->position.y, to, seconds);
}

Tween& Tween::Scale(ObjectRef object, Vec2 to, float seconds)
{
    return Field(object, object->scale, to, seconds);
}

Tween& Tween::ScaleX(ObjectRef object, float to, float seconds)
{
    return Field(object, object->scale.x, to, seconds);
}

Tween& Tween::ScaleY(ObjectRef object, float to, float seconds)
{
    return Field(object, object->scale.y, to, seconds);
}

Tween& Tween::Rotate(ObjectRef object, float toDegrees, float seconds)
{
    return Field(object, object->rotation, toDegrees, seconds);
}

Tween& Tween::Fade(ObjectRef object, float to, float seconds)
{
    return Field(object, object->alpha, to, seconds);
}

Tween& Tween::Tint(Drawable& drawable, Color from, Color to, float seconds)
{
    return Begin(drawable, seconds,
                 [&drawable, from, to](float share) { drawable.color = Color::Mix(from, to, share); });
}

Tween& Tween::Value(ObjectRef object, float from, float to, float seconds, std::function<void(float)> apply)
{
    return Begin(object, seconds,
                 [from, to, apply = std::move(apply)](float share) { apply(std::lerp(from, to, share)); });
}

void Tween::Cancel(ObjectRef object)
{
    // Marks instead of erasing, since a callback may call this while Tweener::Advance walks the
    // list.
    for (Tween& tween : Engine::Current().tweener.tweens)
        if (tween.owner.Get() == &*object)
            tween.over = true;
}

Tween& Tween::SetEase(Ease _ease)
{
    ease = _ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // With a delay of 1 and a duration of 2, elapsed runs from -1 to 2, three seconds in all.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::SetPingPong()
{
    pingPong = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete = std::move(callback);
    return *this;
}

void Tween::Advance(float deltaTime)
{
    // A tween must be over by the time a delay of the same length ends, whatever the rounding.
    constexpr float TOLERANCE = 1e-4f;

    elapsed += deltaTime;
    if (elapsed < 0)
        return;
    if (pingPong) {
        elapsed = std::fmod(elapsed, 2 * duration);
        // A triangle wave: with duration 2, an elapsed time of 3 gives 1 - |1.5 - 1| = 0.5,
        // halfway back.
        apply(Eased(ease, 1 - std::abs(elapsed / duration - 1)));
        return;
    }
    const bool arrived = elapsed >= duration - TOLERANCE;
    // Set before apply, so that a tween whose callback throws on arrival still ends, and a Cancel
    // from within is kept.
    over = arrived;
    apply(arrived ? 1 : Eased(ease, elapsed / duration));
    if (arrived && onComplete)
        onComplete();
}

void Tweener::Advance(float deltaTime)
{
    auto tween = tweens.begin();
    for (size_t left = tweens.size(); left > 0; --left, ++tween) {
        tween->over = tween->over || !tween->owner || tween->owner->IsDestroyed();
        if (!tween->over)
            Failures::Contain([&] { tween->Advance(deltaTime); });
    }
    tweens.remove_if([](const Tween& each) { return each.over; });
}

} // namespace qv
