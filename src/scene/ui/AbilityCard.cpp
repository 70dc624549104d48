#include "scene/ui/AbilityCard.h"

namespace qv {

AbilityCard AddAbilityCard(Object& parent, std::string name, SlidingPanel::Motion motion, float footerHeight,
                           std::function<void()> onClose)
{
    motion.parked.share = {0, 0.5f};
    auto& slider = AddBox(parent, std::move(name)).Add<SlidingPanel>(motion);
    // All of it lies in the upper half of the screen, so that it is out of sight when parked, and above the
    // power slots of a fight, so that a power is seen to move.
    const Vec2 size(980, 640 + footerHeight);
    Object& panel = AddPanel(slider.Owner(), "panel", {{0, size.y / 2 + 80}, size});
    Image& border = AddImage(panel, "popupBorder", "ui/panelBorder", Box::Fill());

    Object& frame = AddImage(panel, "frame", "ui/panelInset", {{170, -170}, {240, 240}, Anchor::TOP_LEFT}).Owner();
    Image& icon = AddIcon(frame, "icon", Box::Fill(Vec2(24)));
    Text& title = AddLabel(panel, "name", {{110, -140}, {560, 150}, Anchor::TOP}, {60, Palette::GOLD, Align::start});
    Text& kind = AddLabel(panel, "kind", {{130, -250}, {600, 56}, Anchor::TOP}, {38, Palette::MUTED, Align::start});
    Text& description = AddLabel(panel, "description", {{0, -455}, {870, 300}, Anchor::TOP}, {44});
    AddCloseButton(panel, std::move(onClose));
    return {slider, panel, border, icon, kind, title, description};
}

} // namespace qv
