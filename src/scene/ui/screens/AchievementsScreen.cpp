/*
 * Builds the achievements screen: a top bar with the unlock counter and a store button, above a
 * clipped window that scrolls. The rows are not made here; AddRow is registered in the resources
 * as their factory, and achievementsRT is the box the scroll works on.
 */
#include "game/ui/common/InertialScroll.h"
#include "game/ui/screens/AchievementController.h"
#include "game/ui/screens/AchievementsScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Gauges.h"

namespace qv {
namespace {

AchievementController& AddRow(Object& parent)
{
    Object& object = AddImage(parent, "achievement", "ui/panel", {{0, 0}, {1000, 220}, Anchor::TOP}).Owner();
    // Anchor and pivot are both at the top, so a row's y is that of its upper edge.
    object.pivot = Anchor::TOP;
    auto& row = object.Add<AchievementController>();
    // A fresh row shows the secret picture and texts until its controller's fields are given
    // others.
    row.icon = AddImage(object, "icon", "achievements/secret", {{116, 0}, {164, 164}, Anchor::LEFT});
    row.title = AddText(object, "secret-achievement", {{40, 52}, {640, 64}}, {46, Palette::GOLD, Align::start});
    row.description =
        AddText(object, "secret-achievement-text", {{40, -34}, {640, 104}}, {38, Palette::CREAM, Align::start});
    row.number =
        AddLabel(object, "number", {{-92, 56}, {120, 54}, Anchor::RIGHT}, {40, Palette::LIGHT_CREAM, Align::end});
    row.checkMark = AddImage(object, "checkMark", "fx/success", {{-74, -30}, {84, 84}, Anchor::RIGHT}).Owner();
    return row;
}

} // namespace

void BuildAchievementsScreen(const Stage& stage)
{
    constexpr float TOP_BAR_HEIGHT = 120;

    const auto [root, body] = AddMenuScreen(stage, "achievementsScreen", "achievements");
    auto& screen = root.Add<AchievementsScreenController>();
    stage.game.achievementsScreen = screen;
    stage.ressources.achievement = AddRow;

    screen.unlockCounter = AddAmount(body, "unlockCounter", "ui/trophy", {{210, -52}, {340, 88}, Anchor::TOP_LEFT});
    screen.storeButtonText = LabelOf(AddButton(body, "storeButton", {{-290, -52}, {500, 104}, Anchor::TOP_RIGHT},
                                               {"cloud-folder"}, [&screen] { screen.ShowStoreList(); }));

    // The box stretches with the body, less 120 in height. Moving it down by 60 puts that whole
    // gap at the top and leaves the lower edge in place.
    Object& window =
        AddPointerArea(body, "window", {{0, -TOP_BAR_HEIGHT / 2}, {0, -TOP_BAR_HEIGHT}, Anchor::CENTER, true});
    // Without clipping, scrolled rows would show through behind the top bar.
    window.clipsChildren = true;
    screen.achievementsRT = AddBox(window, "achievementsRT");
    screen.scroll = window.Add<InertialScroll>(*screen.achievementsRT);
}

} // namespace qv
