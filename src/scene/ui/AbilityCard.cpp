#include "scene/ui/AbilityCard.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace qv {

AbilityCard AddAbilityCard(Object& parent, std::string name, SlidingPanel::Motion motion, float footerHeight,
                           std::function<void()> onClose, float leftClear)
{
    motion.parked.share = {0, 0.5f};
    Image& shade = AddShade(parent);
    auto& slider = AddBox(parent, std::move(name)).Add<SlidingPanel>(motion);
    // All of it lies in the upper half of the screen, so that it is out of sight when parked, and above the
    // power slots of a fight, so that a power is seen to move. It is no taller than its content and stands
    // low in that half, which keeps its top clear of the pause button on the shortest screen.
    constexpr float HEAD_HEIGHT = 258;
    constexpr float DESCRIPTION_FONT_SIZE = 44;
    // Four lines and one that wraps on the narrower card, at the full size.
    constexpr float DESCRIPTION_HEIGHT = 256;
    // Below the description, above the buttons or the foot of the card, so that no line comes near either.
    constexpr float DESCRIPTION_PADDING = 24;
    constexpr float ABOVE_MIDDLE = 10;
    constexpr float WIDEST = 980;
    constexpr float MARGIN = (CANVAS_WIDTH - WIDEST) / 2;
    const float narrower = std::max(leftClear - MARGIN, 0.0f);
    const Vec2 size(WIDEST - narrower, HEAD_HEIGHT + DESCRIPTION_HEIGHT + DESCRIPTION_PADDING + footerHeight);
    Object& panel = AddPanel(slider.Owner(), "panel", {{narrower / 2, size.y / 2 + ABOVE_MIDDLE}, size});
    ShadeBehind(shade, panel, slider);
    Image& border = AddImage(panel, "popupBorder", "ui/panelBorder", Box::Fill());

    Object& frame = AddImage(panel, "frame", "ui/panelInset", {{140, -136}, {200, 200}, Anchor::TOP_LEFT}).Owner();
    Image& icon = AddIcon(frame, "icon", Box::Fill(Vec2(20)));
    // Both begin right of the picture. The name ends short of the close button; the line below, with the
    // rarity, runs under it.
    const auto beside = [&size](float rightMargin) {
        constexpr float LEFT = 300;
        return Vec2((LEFT - rightMargin) / 2, size.x - LEFT - rightMargin);
    };
    const Vec2 nameLine = beside(160);
    const Vec2 kindLine = beside(50);
    Text& title =
        AddLabel(panel, "name", {{nameLine.x, -90}, {nameLine.y, 120}, Anchor::TOP}, {60, Palette::GOLD, Align::start});
    // It hangs below the name and takes a second line where the card is too narrow for one, which keeps a long
    // rarity at a readable size.
    Text& kind = AddLabel(panel, "kind", {{kindLine.x, -202}, {kindLine.y, 96}, Anchor::TOP},
                          {42, Palette::CREAM, Align::start, Align::start});
    Text& description =
        AddLabel(panel, "description",
                 {{0, -HEAD_HEIGHT - DESCRIPTION_HEIGHT / 2}, {size.x - 100, DESCRIPTION_HEIGHT}, Anchor::TOP},
                 {DESCRIPTION_FONT_SIZE});
    // Inside the corner rather than astride it, so that it never lies on the pause button.
    AddCloseButton(panel, std::move(onClose)).Owner().position = {-72, -72};
    return {slider, panel, border, icon, kind, title, description};
}

} // namespace qv
