/*
 * Turns the object tree into a flat back-to-front list and finds what lies under a point, both
 * through the same Walk, so alpha, transforms and clips count alike for drawing and hits. Build
 * collects the world, sorts it, then appends the canvas in tree order. Collect empties scratch and
 * placed, which both passes share, so the first pass must be moved out before the second.
 */
#include "engine/draw/DrawListBuilder.h"

#include "engine/draw/Drawable.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace qv {

template <class Visitor> void DrawListBuilder::Walk(Object& object, Context context, const Visitor& visit)
{
    context.alpha *= object.alpha;
    context.transform = context.transform * object.LocalTransform();
    if (context.alpha <= 0 || context.transform.IsCollapsed())
        return;
    // Minus the foot's height: a foot at y 100 gives -100 and sorts after one at 300, so the lower
    // figure is drawn in front. Children inherit it unless they set their own.
    if (object.footLevel)
        context.depth = -(context.transform * Vec2(0, *object.footLevel)).y;

    for (const auto& component : object.components)
        if (const Drawable* drawable = component->AsDrawable(); drawable && drawable->enabled)
            visit(*drawable, context);

    // Set only after the object's own drawables were visited, so the clip binds its descendants
    // but not itself.
    if (object.clipsChildren) {
        const Rect own = context.transform.BoundsOf(object.LocalRect());
        context.clip = context.clip ? context.clip->Intersection(own) : own;
    }
    for (const auto& child : object.children)
        if (child->activeInHierarchy)
            Walk(*child, context, visit);
}

void DrawListBuilder::Collect(Object& root, const Affine& view, std::vector<DrawItem>& items)
{
    // What only touches the edge of the screen, as a parked panel does, is not on it.
    const Rect screen{list.screen.min + 0.5f, list.screen.max - 0.5f};
    // Objects with no foot level on them or above them keep the lowest depth and go behind the
    // others of their order.
    const Context start{view, 1, std::nullopt, std::numeric_limits<float>::lowest()};
    items.clear();
    placed.clear();
    Walk(root, start, [&](const Drawable& drawable, const Context& context) {
        DrawItem item;
        item.transform = context.transform;
        item.rect = drawable.Owner().LocalRect();
        item.color = drawable.color.WithAlpha(drawable.color.a * context.alpha);
        item.clip = context.clip;
        // Describe may tint or move the item, so alpha and bounds are judged after it.
        if (!drawable.Describe(item) || item.color.a <= 0)
            return;
        const Rect bounds = item.transform.BoundsOf(item.rect);
        if (!bounds.Intersects(screen) || (item.clip && !bounds.Intersects(*item.clip)))
            return;
        placed.push_back({drawable.sortingOrder, context.depth, items.size()});
        items.push_back(std::move(item));
    });
}

const DrawList& DrawListBuilder::Build(const Scene& scene, std::string_view language)
{
    list.canvasSize = scene.Canvas().size;
    list.screen = scene.ScreenRect();
    list.language = language;
    list.items.clear();

    Collect(scene.World(), scene.MainCamera().View(), scratch);
    // The sort is not stable; the index keeps tree order between equals.
    std::ranges::sort(placed, {}, [](const Placed& each) { return std::tuple(each.order, each.depth, each.index); });
    for (const Placed& each : placed)
        list.items.push_back(std::move(scratch[each.index]));

    Collect(scene.Canvas(), Affine(), scratch);
    std::ranges::move(scratch, std::back_inserter(list.items));
    return list;
}

std::vector<Object*> DrawListBuilder::ObjectsUnder(const Scene& scene, Vec2 point)
{
    std::vector<Object*> hits;
    Walk(scene.Canvas(), Context(), [&](const Drawable& drawable, const Context& context) {
        if (drawable.catchesPointer && (!context.clip || context.clip->Contains(point)) &&
            drawable.Owner().LocalRect().Contains(context.transform.Unmap(point)))
            hits.push_back(&drawable.Owner());
    });
    std::ranges::reverse(hits);
    return hits;
}

} // namespace qv
