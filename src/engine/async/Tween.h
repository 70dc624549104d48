#pragma once

#include "engine/async/Ease.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

#include <functional>
#include <list>

namespace qv {

/// Changes something of an object over time. It runs even while the object is hidden and ends with the
/// object, so its callbacks may use that object's components and those above it. Moves, turns, scales
/// and fades start from the value that the object has when their delay is over.
class Tween {
public:
    static Tween& Move(ObjectRef object, Vec2 to, float seconds);
    static Tween& MoveX(ObjectRef object, float to, float seconds);
    static Tween& MoveY(ObjectRef object, float to, float seconds);
    static Tween& Scale(ObjectRef object, Vec2 to, float seconds);
    static Tween& Scale(ObjectRef object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
    static Tween& ScaleX(ObjectRef object, float to, float seconds);
    static Tween& ScaleY(ObjectRef object, float to, float seconds);
    static Tween& Rotate(ObjectRef object, float toDegrees, float seconds);
    /// Fades the object's `alpha`.
    static Tween& Fade(ObjectRef object, float to, float seconds);
    /// Changes the colour of an image, sprite or label.
    static Tween& Tint(Drawable& drawable, Color from, Color to, float seconds);
    static Tween& Value(ObjectRef object, float from, float to, float seconds, std::function<void(float)> apply);

    /// Stops the object's own tweens where they are, without their completion callbacks.
    static void Cancel(ObjectRef object);

    Tween& SetEase(Ease _ease);
    Tween& SetDelay(float seconds);
    /// Goes back and forth without end.
    Tween& SetPingPong();
    Tween& OnComplete(std::function<void()> callback);

private:
    friend class Tweener;

    static Tween& Begin(ObjectRef object, float seconds, std::function<void(float)> apply);
    template <class T> static Tween& Field(ObjectRef object, T& field, T to, float seconds);
    void Advance(float deltaTime);

    Handle<Object> owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float duration = 0;
    /// Negative during the delay.
    float elapsed = 0;
    Ease ease = Ease::linear;
    bool pingPong = false;
    bool over = false;
};

/// Holds the running tweens.
class Tweener {
public:
    /// Advances the tweens in the order of their creation. Those created meanwhile begin next frame.
    void Advance(float deltaTime);

private:
    friend class Tween;
    std::list<Tween> tweens;
};

} // namespace qv
