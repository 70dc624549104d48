#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "scene/kit/Palette.h"

// The building blocks of the interface. Each adds one child to a parent and returns its main component.

namespace qv {

namespace Anchor {
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
} // namespace Anchor

/// Where a widget goes: its centre, measured from an anchor on the parent's rectangle, and its size.
struct Box {
    Vec2 at{0};
    Vec2 size{0};
    Vec2 anchor = Anchor::CENTER;
    /// The widget is as large as its parent, plus `size`.
    bool fills = false;

    static constexpr Box Fill(Vec2 inset = Vec2(0)) { return {Vec2(0), inset * -2.0f, Anchor::CENTER, true}; }
};

struct Font {
    float size = 44;
    Color color = Palette::CREAM;
    Align horizontal = Align::center;
    Align vertical = Align::center;
};

enum class ButtonColor { gold, plum, red, green, white };

struct ButtonLook {
    /// The key of its label. With an empty one the label is for code to set.
    std::string key{};
    ButtonColor color = ButtonColor::plum;
    /// A picture at its left end.
    std::string icon{};
};

Object& AddBox(Object& parent, std::string name, const Box& box = Box::Fill());

/// A stretchable picture fills the box; any other keeps its shape inside it.
Image& AddImage(Object& parent, std::string name, std::string_view picture, const Box& box, Color tint = WHITE);
/// An image whose picture is for code to set.
Image& AddIcon(Object& parent, std::string name, const Box& box, Sprite sprite = {});
Image& AddFill(Object& parent, std::string name, Color color, const Box& box = Box::Fill());
/// A plum panel that stops the pointer.
Object& AddPanel(Object& parent, std::string name, const Box& box);
/// Shows nothing, but takes the pointer for the handlers on it and above it.
Object& AddPointerArea(Object& parent, std::string name, const Box& box = Box::Fill());

/// A label whose text is for code to set.
Text& AddLabel(Object& parent, std::string name, const Box& box, const Font& font = {});
/// A label that shows the text of a key in the selected language.
Text& AddText(Object& parent, const std::string& key, const Box& box, const Font& font = {});

/// A button with an empty `face`, for a look of one's own.
Button& AddBareButton(Object& parent, std::string name, const Box& box, std::function<void()> onClick = {});
Button& AddButton(Object& parent, std::string name, const Box& box, const ButtonLook& look,
                  std::function<void()> onClick = {});
Button& AddIconButton(Object& parent, std::string name, const Box& box, std::string_view icon,
                      std::function<void()> onClick, ButtonColor color = ButtonColor::plum);

/// The label of a button made by `AddButton`.
Text& LabelOf(const Button& button);

} // namespace qv
