#include "scene/ui/AbilityCard.h"

namespace qv {

AbilityCard AddAbilityCard(Object& parent, std::string name, SlidingPanel::Motion motion, float footerHeight,
                           std::function<void()> onClose)
{
    motion.parked.share = {0, 0.5f};
    auto& slider = AddBox(parent, std::move(name)).Add<SlidingPanel>(motion);
    // All of it lies in the upper half of the screen, so that it is out of sight when parked, and above the
    // power slots of a fight, so that a power is seen to move. It is no taller than its content and stands
    // low in that half, which keeps its top clear of the pause button on the shortest screen.
    constexpr float HEAD_HEIGHT = 250;
    constexpr float DESCRIPTION_HEIGHT = 215;
    constexpr float ABOVE_MIDDLE = 30;
    const Vec2 size(980, HEAD_HEIGHT + DESCRIPTION_HEIGHT + footerHeight + 10);
    Object& panel = AddPanel(slider.Owner(), "panel", {{0, size.y / 2 + ABOVE_MIDDLE}, size});
    Image& border = AddImage(panel, "popupBorder", "ui/panelBorder", Box::Fill());

    Object& frame = AddImage(panel, "frame", "ui/panelInset", {{140, -136}, {200, 200}, Anchor::TOP_LEFT}).Owner();
    Image& icon = AddIcon(frame, "icon", Box::Fill(Vec2(20)));
    Text& title = AddLabel(panel, "name", {{70, -100}, {520, 120}, Anchor::TOP}, {60, Palette::GOLD, Align::start});
    Text& kind = AddLabel(panel, "kind", {{110, -198}, {600, 60}, Anchor::TOP}, {42, Palette::CREAM, Align::start});
    Text& description =
        AddLabel(panel, "description",
                 {{0, -HEAD_HEIGHT - DESCRIPTION_HEIGHT / 2}, {880, DESCRIPTION_HEIGHT}, Anchor::TOP}, {44});
    // Inside the corner rather than astride it, so that it never lies on the pause button. The name keeps clear
    // of it; the line below, with the rarity, runs under it.
    AddCloseButton(panel, std::move(onClose)).Owner().position = {-72, -72};
    return {slider, panel, border, icon, kind, title, description};
}

} // namespace qv
