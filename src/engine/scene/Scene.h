#pragma once

#include "engine/scene/Object.h"

#include <typeindex>
#include <unordered_map>

namespace qv {

class Camera;

/// The canvas is always this wide. Its height follows the window between the two limits.
inline constexpr float CANVAS_WIDTH = 1080;
inline constexpr float MIN_CANVAS_HEIGHT = 1920;
inline constexpr float MAX_CANVAS_HEIGHT = 2400;
/// A window wider than the canvas shows more at both sides of it, as a tablet does, up to this width in
/// canvas units. Beyond it, and beyond the tallest canvas, bars.
inline constexpr float MAX_SCREEN_WIDTH = 1440;

/// The tree of everything that exists: the world, seen through the camera, and the canvas above it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    Object& World() const { return *world; }
    /// Its origin is the middle of the screen.
    Object& Canvas() const { return *canvas; }
    Camera& MainCamera() const { return *camera; }
    /// Fits the canvas and the screen to a window of that size in pixels.
    void FitWindow(Vec2 pixels);
    /// What the screen shows, in canvas units: the canvas, and on a wide window a margin at each side.
    Rect ScreenRect() const { return screen; }

    /// The components of exactly that type in creation order, those of destroyed objects included.
    const std::vector<Handle<Component>>& Instances(std::type_index type) { return registry[type]; }
    int CountObjects() const;

private:
    friend class Engine;
    friend class Object;

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void TellFocus(bool focused);
    void RemoveDestroyed();
    void CollectShown(const Object& object);
    template <class Handler> void CallShown(Handler handler);

    std::unordered_map<std::type_index, std::vector<Handle<Component>>> registry;
    std::vector<std::shared_ptr<Object>> condemned;
    /// The components that take part in the current frame, in tree order.
    std::vector<Component*> shown;
    std::shared_ptr<Object> root = std::make_shared<Object>("scene");
    Object* world = nullptr;
    Object* canvas = nullptr;
    Camera* camera = nullptr;
    Rect screen;
};

/// Every live component of that type, hidden ones too, in creation order.
template <class T> std::vector<T*> FindAll()
{
    std::vector<T*> all;
    for (const Handle<Component>& component : Scene::Current().Instances(typeid(T)))
        if (component && !component->Owner().IsDestroyed())
            all.push_back(static_cast<T*>(component.Get()));
    return all;
}

/// The oldest live component of that type, or none.
template <class T> T* FindFirst()
{
    for (const Handle<Component>& component : Scene::Current().Instances(typeid(T)))
        if (component && !component->Owner().IsDestroyed())
            return static_cast<T*>(component.Get());
    return nullptr;
}

template <class T> void DestroyAll()
{
    for (T* component : FindAll<T>())
        component->Owner().Destroy();
}

/// For keeping the result of a lookup across frames.
template <class T> std::vector<Handle<T>> ToHandles(const std::vector<T*>& targets)
{
    return {targets.begin(), targets.end()};
}

inline Vec2 CanvasSize()
{
    return Scene::Current().Canvas().size;
}

/// The canvas's height, and its width or more.
inline Vec2 ScreenSize()
{
    return Scene::Current().ScreenRect().Size();
}

} // namespace qv
