#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace qv {

/// A node of the scene tree. Under the world root its coordinates are world units; under the canvas
/// they are canvas units, and its world position is its screen point. In both, y points upwards.
class Object : public Referable, public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string _name) : name(std::move(_name)) {}

    std::string name;
    /// Where the pivot lies, measured from the anchor.
    Vec2 position{0};
    Vec2 scale{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Opacity of the object and everything under it. At 0 they also let the pointer through.
    float alpha = 1;

    /// The layout rectangle. On an axis that stretches, this is added to the parent's size.
    Vec2 size{0};
    glm::bvec2 stretch{false};
    /// A point of the parent's rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 anchor{0.5f};
    /// The point of its own rectangle that the object stands at, turns and scales about.
    Vec2 pivot{0.5f};
    /// Nothing under the object is drawn or tapped outside its rectangle.
    bool clipsChildren = false;
    /// Its rectangle is wider by the margins that a screen wider than the canvas shows at its sides, as a
    /// background's must be to fill the screen.
    bool reachesScreenSides = false;
    /// When false, the object and all under it still stop the pointer, but no handler hears of it.
    bool interactive = true;
    /// For things that stand on the ground of the world: the local height of their feet. Within a
    /// sorting order they hide what stands further up.
    std::optional<float> footLevel;

    Object& AddChild(std::string childName, Vec2 childPosition = Vec2(0));
    Object* Parent() const { return parent; }
    /// A copy of the list of children, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// The first object of that name anywhere below. Throws when there is none.
    Object& Find(std::string_view descendantName) const;
    /// Moves to the last place among the children of `newParent`, keeping its local position. A destroyed
    /// object stays where it is.
    void SetParent(Object& newParent);
    /// Moves to the last place among its siblings, where it is drawn above them.
    void MoveToFront();

    void SetActive(bool _active);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// From now on lookups and handlers pass over the object and all below it. At the end of the frame
    /// they are gone, their tweens end and handles to them turn empty.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    template <class T, class... Args> T& Add(Args&&... args)
    {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component, typeid(T));
        return *component;
    }

    /// The first component of that type or interface on this object, or none.
    template <class T> T* Get() const
    {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T> std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        return all;
    }

    /// Looks on this object first, then below it, hidden objects included.
    template <class T> T* GetInChildren() const
    {
        if (T* found = Get<T>())
            return found;
        for (const auto& child : children)
            if (T* found = child->destroyed ? nullptr : child->GetInChildren<T>())
                return found;
        return nullptr;
    }

    /// Looks on this object first, then above it.
    template <class T> T* GetInParents() const
    {
        if (T* found = Get<T>())
            return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    Vec2 Size() const;
    /// The layout rectangle in the object's own coordinates.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().BoundsOf(LocalRect()); }
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point);
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Unmap(worldPoint); }

private:
    friend class DrawListBuilder;
    friend class Scene;

    void Attach(const std::shared_ptr<Component>& component, std::type_index type);
    void Adopt(std::shared_ptr<Object> child);
    void LeaveParent();
    void InheritState();
    void Release();
    Object* FindOrNone(std::string_view descendantName) const;
    Vec2 AnchorPoint() const;

    Object* parent = nullptr;
    std::vector<std::shared_ptr<Object>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
};

/// A parameter that takes an object, one of its components, or a handle to either.
class ObjectRef {
public:
    ObjectRef(Object& _object) : object(&_object) {}
    ObjectRef(const Component& component) : object(&component.Owner()) {}
    template <class T> ObjectRef(const Handle<T>& handle) : ObjectRef(*handle) {}

    Object& operator*() const { return *object; }
    Object* operator->() const { return object; }

private:
    Object* object;
};

/// Builds a new instance of something under a parent and returns its main component.
template <class T> using Template = std::function<T&(Object& parent)>;

} // namespace qv
