/*
 * Opens the fonts on the first call, then lays the text out and returns only the layout's extent.
 */
#include "platform/text/FontMeasure.h"

#include "platform/text/TextLayout.h"

namespace qv {

Vec2 FontMeasure::Extent(std::string_view text, const Rect& rect, const TextStyle& style, std::string_view language)
{
    if (!fonts)
        fonts.emplace(assetFolder);
    fonts->SetLanguage(language);
    return TextLayout::Of(text, rect, style, *fonts).extent;
}

} // namespace qv
