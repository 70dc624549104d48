/*
 * Keeps the tree of objects and derives layout from it. Parents own their children through shared
 * pointers, while the link upwards is a plain pointer that `LeaveParent` and `Release` clear. A
 * change of parent or visibility runs `InheritState`, which carries the flags down the subtree.
 * `Destroy` only marks and queues; `Release` later drops components and children.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace qv {

Object& Object::AddChild(std::string childName, Vec2 childPosition)
{
    if (!IsAlive())
        throw std::logic_error(fmt::format("'{}' is gone and cannot take the child '{}'", name, childName));
    Adopt(std::make_shared<Object>(std::move(childName)));
    children.back()->position = childPosition;
    return *children.back();
}

std::vector<Object*> Object::Children() const
{
    std::vector<Object*> living;
    for (const auto& child : children)
        if (!child->destroyed)
            living.push_back(child.get());
    return living;
}

Object& Object::Find(std::string_view descendantName) const
{
    if (Object* found = FindOrNone(descendantName))
        return *found;
    throw std::logic_error(fmt::format("'{}' holds no object named '{}'", name, descendantName));
}

Object* Object::FindOrNone(std::string_view descendantName) const
{
    for (Object* child : Children())
        if (Object* found = child->name == descendantName ? child : child->FindOrNone(descendantName))
            return found;
    return nullptr;
}

void Object::SetParent(Object& newParent)
{
    if (destroyed)
        return;
    // Holds the object alive, since leaving the parent erases a pointer that may be its last
    // owner.
    auto self = shared_from_this();
    LeaveParent();
    newParent.Adopt(std::move(self));
}

void Object::MoveToFront()
{
    if (parent)
        SetParent(*parent);
}

void Object::Adopt(std::shared_ptr<Object> child)
{
    child->parent = this;
    child->InheritState();
    children.push_back(std::move(child));
}

void Object::LeaveParent()
{
    if (Object* former = std::exchange(parent, nullptr))
        std::erase_if(former->children, [this](const auto& child) { return child.get() == this; });
}

void Object::SetActive(bool _active)
{
    if (std::exchange(active, _active) != _active)
        InheritState();
}

void Object::InheritState()
{
    // Destruction sticks: adoption by a destroyed parent destroys the child too, and no later move
    // revives it. The flags are settled here before the children read them.
    destroyed = destroyed || (parent && parent->destroyed);
    activeInHierarchy = active && !destroyed && (!parent || parent->activeInHierarchy);
    for (const auto& child : children)
        child->InheritState();
}

void Object::Destroy()
{
    // A second call stops here, so an object is queued only once.
    if (std::exchange(destroyed, true))
        return;
    InheritState();
    Scene::Current().condemned.push_back(shared_from_this());
}

void Object::DestroyChildren()
{
    for (const auto& child : children)
        child->Destroy();
}

void Object::Release()
{
    Expire();
    // Components own their object and it owns them; emptying the list breaks that cycle, without
    // which neither would be freed.
    for (const auto& component : std::exchange(components, {}))
        component->Expire();
    for (const auto& child : std::exchange(children, {})) {
        child->parent = nullptr;
        child->Release();
    }
}

void Object::Attach(const std::shared_ptr<Component>& component, std::type_index type)
{
    if (!IsAlive())
        throw std::logic_error(fmt::format("'{}' is gone and cannot take a component", name));
    component->owner = shared_from_this();
    components.push_back(component);
    Scene::Current().registry[type].emplace_back(*component);
    component->OnCreated();
}

Vec2 Object::Size() const
{
    Vec2 extent = size;
    // On a stretched axis, a size of -40 under a parent 1080 wide gives 1040.
    if (parent && (stretch.x || stretch.y))
        extent += parent->Size() * Vec2(stretch);
    if (reachesScreenSides)
        extent.x += ScreenSize().x - CanvasSize().x;
    return extent;
}

Rect Object::LocalRect() const
{
    const Vec2 extent = Size();
    // With a pivot of (0.5, 0.5) and an extent of 200 by 100, the corners are (-100, -50) and
    // (100, 50).
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Vec2 Object::AnchorPoint() const
{
    // Measured from the parent's pivot, its local origin: anchor (0, 1) and parent pivot (0.5,
    // 0.5) in a 400 by 200 parent give (-200, 100).
    return parent && anchor != parent->pivot ? (anchor - parent->pivot) * parent->Size() : Vec2(0);
}

Affine Object::LocalTransform() const
{
    return Affine::From(AnchorPoint() + position, rotation, scale);
}

Affine Object::WorldTransform() const
{
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Object::SetWorldPosition(Vec2 point)
{
    // Takes off the anchor offset that `LocalTransform` adds.
    position = (parent ? parent->ToLocal(point) : point) - AnchorPoint();
}

} // namespace qv
