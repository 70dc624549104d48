#include "game/ui/screens/StatsScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {

void BuildStatsScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "StatsScreen", "statistics");
    auto& screen = root.Add<StatsScreenController>();
    stage.game.StatsScreen = root;

    Object& sheet = AddPanel(body, "sheet", {{0, 90}, {1000, 1490}});
    screen.statsText = AddLabel(sheet, "statsText", Box::Fill({70, 44}), {44, Palette::CREAM, Align::start});
    AddButton(body, "resetButton", {{0, -755}, {700, 130}}, {"reset-save", ButtonColor::red, "ui/trash"},
              [&screen] { screen.OpenPopup(); });
    screen.resetConfirmPopup = AddQuestion(
        root, "resetConfirmPopup", "reset-save-text", {"reset-save", ButtonColor::red},
        [&screen] { screen.ResetSave(); }, {"cancel"}, [&screen] { screen.ClosePopup(); });
}

} // namespace qv
