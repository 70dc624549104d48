#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

#include <glm/geometric.hpp>

#include <ostream>

namespace qv {

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

/// What an image or a label of the canvas comes out as in a frame, with its colour and alpha as they reach the
/// screen, or null when it is not drawn at all. It is known by what it shows and where.
inline const DrawItem* DrawnItemOf(const DrawList& list, const Drawable& drawable)
{
    const Object& owner = drawable.Owner();
    const Vec2 middle = owner.WorldTransform() * owner.LocalRect().Center();
    const auto* image = dynamic_cast<const Image*>(&drawable);
    const auto* label = dynamic_cast<const Text*>(&drawable);
    for (const DrawItem& item : list.items) {
        const bool same =
            label ? item.text && *item.text == label->GetText() : !item.text && image && item.sprite == image->sprite;
        if (same && glm::distance(item.transform * item.rect.Center(), middle) < 0.5f)
            return &item;
    }
    return nullptr;
}

/// Its place from the back in the frame, or -1 when it is not drawn.
inline std::ptrdiff_t DrawnIndexOf(const DrawList& list, const Drawable& drawable)
{
    const DrawItem* item = DrawnItemOf(list, drawable);
    return item ? item - list.items.data() : -1;
}

} // namespace qv
