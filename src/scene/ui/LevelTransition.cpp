/*
 * Builds the dark curtain shown between levels, with a title, a ladder, a boss step and an arrow
 * for the player's place. The ordinary steps are not made here: the controller receives AddStep
 * and a step height, and can add as many as it needs.
 */
#include "game/ui/LevelTransitionScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Widgets.h"

namespace qv {
namespace {

constexpr Color NIGHT = Color::Rgb(0x150e1a);
constexpr Vec2 STEP_SIZE{120, 96};

Object& AddStep(Object& ladder)
{
    return AddImage(ladder, "step", "ui/ladderStep", {{0, 0}, STEP_SIZE}).Owner();
}

} // namespace

void BuildLevelTransition(const Stage& stage)
{
    Image& ground = AddFill(stage.curtains, "levelTransitionScreen", NIGHT);
    ground.Owner().reachesScreenSides = true;
    // While the curtain is up, taps stop here instead of reaching what lies below.
    ground.catchesPointer = true;
    Object& panel = ground.Owner();
    auto& screen = panel.Add<LevelTransitionScreenController>();
    stage.game.levelTransitionScreen = screen;
    screen.globalCanvasGroup = panel;

    AddImage(panel, "glow", "ui/glow", {{0, 0}, {1900, 1900}}, Palette::PLUM.WithAlpha(0.7f));
    screen.levelText = AddLabel(panel, "levelText", {{0, 790}, {900, 130}}, {84});

    Object& ladder = AddBox(panel, "stepContainerTransform", {{0, -740}});
    screen.stepContainerTransform = ladder;
    screen.stepTemplate = AddStep;
    // Taken from the size AddStep uses, so that a resized step picture and the spacing cannot
    // drift apart.
    screen.stepHeight = STEP_SIZE.y;
    screen.bossStep = AddBox(ladder, "bossStep", {});
    AddImage(*screen.bossStep, "picture", "ui/ladderBoss", {{0, 27}, {170, 150}});
    screen.playerPositionArrow =
        AddImage(ladder, "playerPositionArrow", "ui/ladderArrow", {{-155, 0}, {110, 80}}).Owner();
}

} // namespace qv
