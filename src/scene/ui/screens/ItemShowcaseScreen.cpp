/*
 * Builds the showcase screen from the common menu frame, with the frame's background switched off
 * and an empty container handed to the controller for its lines.
 */
#include "game/ui/screens/ItemShowcaseScreen.h"
#include "engine/scene/Scene.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {

void BuildItemShowcaseScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "itemShowcaseScreen", "showcase");
    auto& screen = root.Add<ItemShowcaseScreen>();
    stage.game.itemShowcaseScreen = screen;
    root.Find("background").SetActive(false);
    screen.linesContainer = AddBox(body, "linesContainer", {{0, MENU_HEADER_HEIGHT / 2}, {CANVAS_WIDTH, 2200}});
}

} // namespace qv
