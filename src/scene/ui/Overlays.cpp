#include "game/ui/common/BannerPlacement.h"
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
    screen.Owner().reachesScreenSides = true;
    screen.catchesPointer = true;
    stage.game.blackTransitionScreen = screen.Owner();
    Object& text = AddLabel(screen.Owner(), "text", {{0, 40}, {900, 200}}, {96}).Owner();
    Object& clock =
        AddLabel(screen.Owner(), "clock", {{0, 160}, {400, 70}, Anchor::BOTTOM}, {44, Palette::MUTED}).Owner();
    clock.Add<ClockController>();
    screen.Owner().Add<WordsOnBlack>(std::vector<Handle<Object>>{text, clock});

    // Up in the corner of the sky, since the carpet flies in and lands at the bottom of the screen. Wide enough
    // for the longest single word of its label at a readable size.
    stage.game.skipCinematicButton =
        AddButton(stage.curtains, "skipCinematicButton", {{-240, -120}, {420, 120}, Anchor::TOP_RIGHT},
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
    constexpr Vec2 PLATE{620, 124};
    // Clear of the pause button at the top right, and of the screen's edge everywhere.
    constexpr float RIGHT_MARGIN = 170;

    // It waits past the right edge of the screen, which may lie beyond the canvas's.
    Object& lane = AddBox(stage.notices, "bannerLane");
    lane.reachesScreenSides = true;
    Object& banner =
        AddBox(lane, "achievementNotifRT", {{0, 0}, {PLATE.x + RIGHT_MARGIN, PLATE.y}, Anchor::BOTTOM_RIGHT});
    banner.pivot = Anchor::LEFT;
    stage.game.achievementNotifRT = banner;
    Object& plate = AddImage(banner, "plate", "ui/panel", {{PLATE.x / 2, 0}, PLATE, Anchor::LEFT}).Owner();
    stage.game.achievementNotifIcon = AddIcon(plate, "achievementNotifIcon", {{76, 0}, {100, 100}, Anchor::LEFT});
    stage.game.achievementNotifText =
        AddLabel(plate, "achievementNotifText", {{62, 0}, {440, 80}}, {42, Palette::GOLD, Align::start});

    // Over a room it rests above the doors and the enemies, or over the shelf of items when something is in
    // the way there; over the menus it keeps to the foot, below their titles and lists.
    auto& placement = banner.Add<BannerPlacement>();
    placement.plate = plate;
    Object& top = AddBox(stage.notices, "bannerTop", {{0, -8 - PLATE.y / 2}, {0, 0}, Anchor::TOP});
    Object& shelf =
        AddBox(AddPanelDock(stage.notices, "bannerDock"), "bannerShelf", {{0, 250}, {0, 0}, Anchor::BOTTOM});
    Object& foot = AddBox(stage.notices, "bannerFoot", {{0, 250}, {0, 0}, Anchor::BOTTOM});
    placement.overRooms = {top, shelf};
    placement.overMenus = {foot, top};
}

} // namespace

void BuildOverlays(const Stage& stage)
{
    stage.ressources.DamagePopUp = AddDamagePopUp;
    stage.game.hitEffectScreen = AddFill(stage.effects, "hitEffectScreen", WHITE);
    stage.game.hitEffectScreen->Owner().alpha = 0;
    stage.game.hitEffectScreen->Owner().reachesScreenSides = true;
    AddBite(stage);
    AddStopwatch(stage);
    AddBlackScreen(stage);
    AddAchievementBanner(stage);
}

} // namespace qv
