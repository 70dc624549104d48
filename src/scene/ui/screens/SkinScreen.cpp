/*
 * Builds the screen where a hero and a difficulty are chosen before the start. The picture, name
 * and page number are created blank and handed to the controller, and the arrows, the two
 * difficulty buttons and the start button each call one of its methods.
 */
#include "game/ui/screens/SkinScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {
namespace {

constexpr float DIFFICULTY_FONT_SIZE = 46;

} // namespace

void BuildSkinScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "skinScreen", "choose-hero");
    auto& screen = root.Add<SkinScreenController>();
    stage.game.skinScreen = screen;

    screen.skinSprite = AddIcon(body, "skinSprite", {{0, 440}, {680, 680}});
    screen.skinName = AddLabel(body, "skinName", {{0, 40}, {900, 100}}, {72, Palette::GOLD});
    screen.skinPage = AddLabel(body, "skinPage", {{0, -45}, {400, 60}}, {42, Palette::MUTED});
    // The arrows' inner edges are at 375 from the centre, which keeps them 35 clear of the
    // picture, whose half width is 340.
    AddIconButton(body, "previousSkinButton", {{-440, 420}, {130, 170}}, "ui/arrowLeft",
                  [&screen] { screen.ClickOnPreviousSkin(); });
    AddIconButton(body, "nextSkinButton", {{440, 420}, {130, 170}}, "ui/arrowRight",
                  [&screen] { screen.ClickOnNextSkin(); });

    Object& well = AddImage(body, "well", "ui/panelInset", {{0, -300}, {960, 330}}).Owner();
    AddText(well, "difficulty", {{0, 95}, {800, 70}}, {48});
    // The pair spans -443 to -13 and 13 to 443, inside a well that reaches 480 to each side.
    Button& easy = AddButton(well, "easyModeCG", {{-228, -45}, {430, 140}}, {"easy", ButtonColor::green, "ui/easy"},
                             [&screen] { screen.ClickOnDifficultyMode(Constants::DIFFICULTY_EASY); });
    Button& normal =
        AddButton(well, "normalModeCG", {{228, -45}, {430, 140}}, {"normal", ButtonColor::red, "ui/normal"},
                  [&screen] { screen.ClickOnDifficultyMode(Constants::DIFFICULTY_NORMAL); });
    // A pair of choices reads as one when both labels are one size, small enough for the longer names.
    for (Button* button : {&easy, &normal})
        LabelOf(*button).style.fontSize = DIFFICULTY_FONT_SIZE;
    // The controller keeps the objects that own the buttons, not their faces.
    screen.easyModeCG = easy.Owner();
    screen.normalModeCG = normal.Owner();

    AddButton(body, "startButton", {{0, -640}, {700, 170}}, {"start", ButtonColor::gold},
              [&screen] { screen.ClickOnStart(); });
}

} // namespace qv
