#include "game/ui/common/DamagePopUpController.h"
#include "game/ui/common/ShownWhile.h"
#include "game/ui/common/WordsOnBlack.h"
#include "game/ui/hud/ClockController.h"
#include "scene/Builders.h"
#include "scene/kit/Widgets.h"
#include "scene/ui/hud/PanelDock.h"

namespace qv {
namespace {

DamagePopUpController& AddDamagePopUp(Object& parent)
{
    auto& popUp = parent.AddChild("DamagePopUp").Add<DamagePopUpController>();
    popUp.timeToLive = 1.5f;
    Object& holder = AddBox(popUp.Owner(), "textHolder", {});
    popUp.textHolder = holder;
    popUp.speechPlate = AddImage(holder, "speechPlate", "ui/speechPlate", {});
    // Its width is also the width at which a spoken line wraps, and so that of its plate.
    popUp.popUpUIText = AddLabel(holder, "popUpUIText", {{0, 0}, {760, 300}});
    return popUp;
}

void AddBlackScreen(const Stage& stage)
{
    Image& screen = AddFill(stage.curtains, "blackTransitionScreen", BLACK);
    screen.catchesPointer = true;
    stage.game.blackTransitionScreen = screen.Owner();
    Object& text = AddLabel(screen.Owner(), "text", {{0, 40}, {900, 200}}, {96}).Owner();
    Object& clock =
        AddLabel(screen.Owner(), "clock", {{0, 160}, {400, 70}, Anchor::BOTTOM}, {44, Palette::MUTED}).Owner();
    clock.Add<ClockController>();
    screen.Owner().Add<WordsOnBlack>(std::vector<Handle<Object>>{text, clock});

    // Up in the corner of the sky, since the carpet flies in and lands at the bottom of the screen.
    stage.game.skipCinematicButton =
        AddButton(stage.curtains, "skipCinematicButton", {{-200, -120}, {340, 120}, Anchor::TOP_RIGHT},
                  {"skip", ButtonColor::plum, "ui/skip"}, [&game = stage.game] { game.SkipCinematic(); })
            .Owner();
}

void AddBite(const Stage& stage)
{
    // Around the hero, who comes down with the panels on a taller screen.
    Object& bite = AddBox(AddPanelDock(stage.effects, "biteDock"), "biteEffect", {{0, 300}});
    stage.game.biteEffect = bite;
    for (const auto& [name, side] : {std::pair("biteLeft", -1), std::pair("biteRight", 1)})
        AddImage(AddBox(bite, name, {}), "jaw", std::string("fx/") + name, {{side * 170, 0}, {420, 720}});
}

void AddStopwatch(const Stage& stage)
{
    GameManager& game = stage.game;
    Object& duringRun = AddBox(stage.hud, "stopwatch");
    stage.hud.Add<ShownWhile>(duringRun, [&game] { return game.speedrunRunRunning; });
    Object& pill = AddImage(duringRun, "speedrunTimeContainer", "ui/pill", {{130, -44}, {236, 56}, Anchor::TOP_LEFT},
                            Palette::INK.WithAlpha(0.8f))
                       .Owner();
    game.speedrunTimeContainer = pill;
    game.speedrunTime =
        AddLabel(pill, "speedrunTime", {{20, 0}, {0, 0}, Anchor::LEFT}, {34, Palette::CREAM, Align::start});
}

void AddAchievementBanner(const Stage& stage)
{
    Object& banner =
        AddImage(stage.notices, "achievementNotifRT", "ui/panel", {{0, -330}, {640, 170}, Anchor::TOP_RIGHT}).Owner();
    banner.pivot = Anchor::LEFT;
    stage.game.achievementNotifRT = banner;
    stage.game.achievementNotifIcon = AddIcon(banner, "achievementNotifIcon", {{92, 0}, {124, 124}, Anchor::LEFT});
    stage.game.achievementNotifText =
        AddLabel(banner, "achievementNotifText", {{68, 0}, {430, 120}}, {44, Palette::GOLD, Align::start});
}

} // namespace

void BuildOverlays(const Stage& stage)
{
    stage.ressources.DamagePopUp = AddDamagePopUp;
    stage.game.hitEffectScreen = AddFill(stage.effects, "hitEffectScreen", WHITE);
    stage.game.hitEffectScreen->Owner().alpha = 0;
    AddBite(stage);
    AddStopwatch(stage);
    AddBlackScreen(stage);
    AddAchievementBanner(stage);
}

} // namespace qv
