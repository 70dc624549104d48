/*
 * Tells whether something drawn can be seen by testing one point, its middle, against the screen,
 * its clip and the items later in the list. Covers decides whether a later item hides that point,
 * and AlphaAt looks into the item's picture for see-through parts.
 */
#include "harness/Sight.h"

#include "platform/Installation.h"
#include "platform/draw/PictureFile.h"

#include <algorithm>
#include <map>

namespace qv {
namespace {

constexpr float OPAQUE = 0.95f;
/// Anything smaller, such as an icon or a flying coin, leaves a label readable.
constexpr float SMALLEST_PANEL_SIDE = 200;
constexpr float THUMBNAIL_WIDTH = 100;

/// `share` counts from the bottom left of the picture.
float AlphaAt(Sprite sprite, Vec2 share)
{
    static std::map<int, Bitmap> thumbnails;
    Bitmap& thumbnail = thumbnails[sprite.Id()];
    // A picture is read at the first question about its sprite id and then kept for later ones.
    if (thumbnail.pixels.empty()) {
        const auto file = PictureFile::Named(Installation::AssetFolder(), sprite.Name());
        thumbnail = file.Read(file.LevelFor(THUMBNAIL_WIDTH));
    }
    // Bitmap rows run from the top, so y is turned over. The clamp brings a share of exactly 1
    // back onto the last pixel.
    const Pixels at =
        glm::clamp(Pixels(Vec2(share.x, 1 - share.y) * Vec2(thumbnail.size)), Pixels(0), thumbnail.size - 1);
    return thumbnail.At(at.x, at.y).a / 255.0f;
}

bool Covers(const DrawItem& item, Vec2 point)
{
    const Vec2 size = item.transform.BoundsOf(item.rect).Size();
    const Vec2 local = item.transform.Unmap(point);
    // Each item is judged alone: two panels of alpha 0.9 over each other still leave a label in
    // sight.
    if (item.text || item.color.a < OPAQUE || std::min(size.x, size.y) < SMALLEST_PANEL_SIDE ||
        !item.rect.Contains(local) || (item.clip && !item.clip->Contains(point)))
        return false;
    if (!item.sprite)
        return true;
    const Vec2 share = item.sprite.Border() > 0 ? Vec2(0.5f) : (local - item.rect.min) / item.rect.Size();
    return AlphaAt(item.sprite, share) >= OPAQUE;
}

} // namespace

bool IsInSight(const DrawList& list, size_t index)
{
    const DrawItem& item = list.items[index];
    const Vec2 middle = item.transform * item.rect.Center();
    return list.screen.Contains(middle) && (!item.clip || item.clip->Contains(middle)) &&
           std::ranges::none_of(std::span(list.items).subspan(index + 1),
                                [middle](const DrawItem& above) { return Covers(above, middle); });
}

} // namespace qv
