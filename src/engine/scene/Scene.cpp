/*
 * Builds the root with its camera, world and canvas, and runs component handlers over the tree.
 * `RunStarts` refills the list of shown components that `RunFixedUpdates` and `RunUpdates` walk,
 * so it has to come before them in a frame. `CallShown` checks visibility again before each call,
 * as an earlier handler may have hidden the object. `RemoveDestroyed` empties the list before
 * releasing anything, because its pointers own nothing.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Failures.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

Scene* currentScene = nullptr;

int CountFrom(const Object& object)
{
    int count = 1;
    for (const Object* child : object.Children())
        count += CountFrom(*child);
    return count;
}

} // namespace

Scene::Scene()
{
    if (currentScene)
        throw std::logic_error("there can be only one scene at a time");
    // Has to be set before the camera is added, since `Attach` reaches the registry through
    // `Current`.
    currentScene = this;
    camera = &root->AddChild("camera").Add<Camera>();
    world = &root->AddChild("world");
    canvas = &root->AddChild("canvas");
    FitWindow({CANVAS_WIDTH, MIN_CANVAS_HEIGHT});
}

Scene::~Scene()
{
    RemoveDestroyed();
    root->Release();
    currentScene = nullptr;
}

Scene& Scene::Current()
{
    if (!currentScene)
        throw std::logic_error("no scene exists");
    return *currentScene;
}

void Scene::FitWindow(Vec2 pixels)
{
    // A window of 1600 by 1200 gives 810, which is raised to 1920.
    const float height = std::clamp(CANVAS_WIDTH * pixels.y / pixels.x, MIN_CANVAS_HEIGHT, MAX_CANVAS_HEIGHT);
    canvas->size = {CANVAS_WIDTH, height};
    // Puts the centred pivot where the canvas's bottom left corner falls on the origin.
    canvas->position = canvas->size / 2.0f;
    // The same window would show 2560 units across, cut to 1440, which leaves a margin of 180 at
    // each side.
    const float margin = (std::clamp(height * pixels.x / pixels.y, CANVAS_WIDTH, MAX_SCREEN_WIDTH) - CANVAS_WIDTH) / 2;
    screen = {{-margin, 0}, {CANVAS_WIDTH + margin, height}};
}

int Scene::CountObjects() const
{
    return CountFrom(*root);
}

void Scene::CollectShown(const Object& object)
{
    for (const auto& component : object.components)
        shown.push_back(component.get());
    for (const auto& child : object.children)
        if (child->activeInHierarchy)
            CollectShown(*child);
}

void Scene::RunStarts()
{
    // A first-frame handler may show or create further components, which then start in this frame too.
    while (true) {
        shown.clear();
        CollectShown(*root);
        std::vector<Component*> fresh;
        std::ranges::copy_if(shown, std::back_inserter(fresh), [](Component* each) { return !each->started; });
        if (fresh.empty())
            return;
        // Equal values keep their tree order.
        std::ranges::stable_sort(fresh, {}, &Component::startOrder);
        for (Component* component : fresh) {
            // A component hidden by an earlier handler stays unstarted and gets its turn once it
            // is shown.
            if (!component->IsActiveInHierarchy())
                continue;
            // Set before the call, so a handler that fails is not picked up again by the next
            // pass.
            component->started = true;
            Failures::Contain([component] { component->Start(); });
        }
    }
}

template <class Handler> void Scene::CallShown(Handler handler)
{
    for (Component* component : shown)
        if (component->owner->activeInHierarchy)
            Failures::Contain([&] { handler(*component); });
}

void Scene::RunFixedUpdates()
{
    CallShown([](Component& component) { component.FixedUpdate(); });
}

void Scene::RunUpdates()
{
    CallShown([](Component& component) { component.Update(); });
}

void Scene::TellFocus(bool focused)
{
    shown.clear();
    CollectShown(*root);
    CallShown([focused](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::RemoveDestroyed()
{
    shown.clear();
    if (condemned.empty())
        return;
    for (const auto& object : std::exchange(condemned, {})) {
        // If an ancestor was released earlier in this loop, the parent is already null and nothing
        // is erased.
        object->LeaveParent();
        object->Release();
    }
    // Comes after the releases, which are what turn these handles empty.
    for (auto& [type, instances] : registry)
        std::erase_if(instances, [](const Handle<Component>& component) { return !component; });
}

} // namespace qv
