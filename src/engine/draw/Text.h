#pragma once

#include "engine/draw/Drawable.h"

namespace qv {

/// A label. It wraps and shrinks to fit its object's rectangle, unless that is empty. Its font size is in
/// the object's own units, so one in the world goes on an object scaled down to canvas units.
class Text : public Drawable {
public:
    TextStyle style;

    const std::string& GetText() const { return *text; }
    /// The box of its lines as they are drawn now, wrapped and shrunk to its rectangle, in the object's units.
    Vec2 Extent() const;
    void SetText(std::string_view _text)
    {
        if (*text != _text)
            text = std::make_shared<const std::string>(_text);
    }

private:
    bool Describe(DrawItem& item) const override
    {
        item.text = text;
        item.style = style;
        return !text->empty() && style.fontSize > 0;
    }

    std::shared_ptr<const std::string> text = std::make_shared<const std::string>();
};

} // namespace qv
