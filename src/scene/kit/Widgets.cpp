#include "scene/kit/Widgets.h"

#include "game/ui/common/LocalizedText.h"

#include <array>

namespace qv {
namespace {

/// The button pictures have a lip at the bottom, so what is on them sits a little above the middle.
constexpr float FACE_RISE = 5;
/// Between a label and the edges of its plate, all round: a label that does not fit on one line within it
/// shrinks before it breaks, so that two lines never fill a plate from edge to edge.
constexpr float LABEL_MARGIN = 24;
constexpr float LARGEST_BUTTON_FONT = 56;
constexpr float ICON_GAP = 14;

/// How far the ring of a chosen button stands out around it.
constexpr float RING_REACH = 12;
/// What is on a disabled plate is dimmed, so that the grey plate and its label read as one dull thing.
constexpr float DISABLED_CONTENT_ALPHA = 0.5f;

/// Every plate button shows its state the same way: a grey plate with dim content when disabled, the gold
/// plate inside a ring when chosen, and its own colour otherwise.
void ShowPlateState(const Button& button, Sprite live, Object& ring)
{
    Image& plate = *button.face->Get<Image>();
    const bool disabled = !button.IsInteractable();
    plate.sprite = disabled ? Sprite("ui/buttonGrey") : button.IsSelected() ? Sprite("ui/buttonGold") : live;
    for (Object* content : button.face->Children())
        content->alpha = disabled ? DISABLED_CONTENT_ALPHA : 1;
    ring.SetActive(button.IsSelected() && !disabled);
}

Button& AddPlate(Object& parent, std::string name, const Box& box, ButtonColor color, std::function<void()> onClick)
{
    static constexpr std::array PLATES{"ui/buttonGold", "ui/buttonPlum", "ui/buttonRed", "ui/buttonGreen",
                                       "ui/buttonWhite"};
    Button& button = AddBareButton(parent, std::move(name), box, std::move(onClick));
    const Sprite live(PLATES.at(static_cast<size_t>(color)));
    button.face->Add<Image>(live);
    // The first thing on the face, so that it swells with the plate when held and badges stay on top of it.
    Object& ring = AddImage(*button.face, "ring", "ui/buttonRing", Box::Fill(Vec2(-RING_REACH))).Owner();
    ring.SetActive(false);
    button.showState = [live, ring = Handle<Object>(ring)](const Button& shown) { ShowPlateState(shown, live, *ring); };
    return button;
}

} // namespace

Object& AddBox(Object& parent, std::string name, const Box& box)
{
    Object& object = parent.AddChild(std::move(name), box.at);
    object.size = box.size;
    object.anchor = box.anchor;
    object.stretch = glm::bvec2(box.fills);
    return object;
}

Image& AddImage(Object& parent, std::string name, std::string_view picture, const Box& box, Color tint)
{
    Image& image = AddIcon(parent, std::move(name), box, Sprite(picture));
    image.color = tint;
    return image;
}

Image& AddIcon(Object& parent, std::string name, const Box& box, Sprite sprite)
{
    Image& image = AddBox(parent, std::move(name), box).Add<Image>(sprite);
    image.keepsAspect = sprite.Border() == 0;
    return image;
}

Image& AddFill(Object& parent, std::string name, Color color, const Box& box)
{
    return AddBox(parent, std::move(name), box).Add<Image>(Sprite(), color);
}

Object& AddPanel(Object& parent, std::string name, const Box& box)
{
    Image& panel = AddImage(parent, std::move(name), "ui/panel", box);
    panel.catchesPointer = true;
    return panel.Owner();
}

Object& AddPointerArea(Object& parent, std::string name, const Box& box)
{
    Image& area = AddFill(parent, std::move(name), CLEAR, box);
    area.catchesPointer = true;
    return area.Owner();
}

Text& AddLabel(Object& parent, std::string name, const Box& box, const Font& font)
{
    Text& label = AddBox(parent, std::move(name), box).Add<Text>();
    label.color = font.color;
    label.style = {.fontSize = font.size, .horizontal = font.horizontal, .vertical = font.vertical};
    return label;
}

Text& AddText(Object& parent, const std::string& key, const Box& box, const Font& font)
{
    Text& label = AddLabel(parent, key, box, font);
    label.Owner().Add<LocalizedText>(key);
    return label;
}

Button& AddBareButton(Object& parent, std::string name, const Box& box, std::function<void()> onClick)
{
    Button& button = AddPointerArea(parent, std::move(name), box).Add<Button>();
    button.onClick = std::move(onClick);
    button.face = AddBox(button.Owner(), "face");
    return button;
}

Button& AddButton(Object& parent, std::string name, const Box& box, const ButtonLook& look,
                  std::function<void()> onClick)
{
    Button& button = AddPlate(parent, std::move(name), box, look.color, std::move(onClick));
    const float iconSide = look.icon.empty() ? 0 : box.size.y * 0.6f;
    if (iconSide > 0)
        AddImage(*button.face, "icon", look.icon,
                 {{LABEL_MARGIN + iconSide / 2, FACE_RISE}, Vec2(iconSide), Anchor::LEFT});

    // The label keeps clear of the icon, so that a long one shrinks rather than runs into it.
    const float iconGap = iconSide > 0 ? ICON_GAP : 0;
    const Box labelBox{{(iconSide + iconGap) / 2, FACE_RISE},
                       box.size - Vec2(2 * LABEL_MARGIN + iconSide + iconGap, 2 * LABEL_MARGIN)};
    const Font font{glm::min(box.size.y * 0.4f, LARGEST_BUTTON_FONT)};
    if (look.key.empty())
        AddLabel(*button.face, "label", labelBox, font);
    else
        AddText(*button.face, look.key, labelBox, font);
    return button;
}

Button& AddIconButton(Object& parent, std::string name, const Box& box, std::string_view icon,
                      std::function<void()> onClick, ButtonColor color)
{
    Button& button = AddPlate(parent, std::move(name), box, color, std::move(onClick));
    AddImage(*button.face, "icon", icon, {{0, FACE_RISE}, box.size * 0.64f});
    return button;
}

Text& LabelOf(const Button& button)
{
    return *button.face->GetInChildren<Text>();
}

} // namespace qv
