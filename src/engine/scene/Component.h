#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace qv {

class Collider;
class Drawable;
class Object;

/// A piece of behaviour or appearance on a scene object, added with `Object::Add`. Its handlers are
/// called only while the object is shown.
class Component : public Referable, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Valid from `OnCreated` on, and also inside a sequence that outlives the object.
    Object& Owner() const { return *owner; }

    void SetActive(bool active);
    bool IsActiveInHierarchy() const;
    Vec2 WorldPosition() const;

    /// First-frame handlers that are due in the same frame run in ascending order of this value.
    int startOrder = 0;

protected:
    /// Called by `Object::Add`, before the caller can set any field.
    virtual void OnCreated() {}
    /// Called once, before the first update. That may be later than a set-up method of the component.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Contacts;
    friend class DrawListBuilder;
    friend class Object;
    friend class Scene;

    virtual const Drawable* AsDrawable() const { return nullptr; }

    std::shared_ptr<Object> owner;
    bool started = false;
};

} // namespace qv
