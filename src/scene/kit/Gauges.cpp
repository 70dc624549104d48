/*
 * Builds bars and amounts from nested images and returns the parts that change later, a bar's fill
 * or an amount's label.
 */
#include "scene/kit/Gauges.h"

namespace qv {

Bar AddBar(Object& parent, std::string name, const Box& box, Color color)
{
    constexpr float RIM = 7;
    Object& trough = AddImage(parent, std::move(name), "ui/barBack", box).Owner();
    Object& fill = AddImage(trough, "fill", "ui/barFill", {{RIM, 0}, box.size - 2 * RIM, Anchor::LEFT}, color).Owner();
    // With the pivot at the left edge, scaling leaves that edge at RIM: in a trough 300 wide the
    // fill is 286, and at half scale it runs from 7 to 150.
    fill.pivot = Anchor::LEFT;
    return {trough, fill};
}

Text& AddAmount(Object& parent, std::string name, std::string_view picture, const Box& box)
{
    const float side = box.size.y;
    Object& pill = AddImage(parent, std::move(name), "ui/pill", box, Palette::INK.WithAlpha(0.85f)).Owner();
    AddImage(pill, "icon", picture, {{side * 0.5f, 0}, Vec2(side * 0.95f), Anchor::LEFT});
    return AddLabel(pill, "amount", {{side * 0.42f, 0}, {box.size.x - side * 1.2f, side}}, {side * 0.6f});
}

Text& AddPriceButton(Object& parent, std::string name, Vec2 at, const std::string& key, std::string_view currency,
                     std::function<void()> onClick)
{
    Button& button = AddButton(parent, std::move(name), {at, {700, 136}}, {key, ButtonColor::gold}, std::move(onClick));
    // The label was centred over the whole plate. Now it covers -320 to 100, and the price pill
    // starts at 120.
    Object& label = LabelOf(button).Owner();
    label.position.x = -110;
    label.size.x = 420;
    return AddAmount(*button.face, "price", currency, {{-130, 5}, {200, 80}, Anchor::RIGHT});
}

} // namespace qv
