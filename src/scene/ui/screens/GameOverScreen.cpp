#include "engine/scene/Scene.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Gauges.h"

namespace qv {
namespace {

Object& AddKillRow(Object& parent)
{
    Object& row = AddImage(parent, "EnemyKilledXPReward", "ui/panelInset", {{0, 0}, {820, 164}}).Owner();
    // Scaled by the enemy's size in the room, the largest boss still keeps clear of the count.
    AddIcon(row, "picture", {{150, 0}, {56, 56}, Anchor::LEFT});
    AddLabel(row, "count", {{-20, 0}, {140, 90}}, {56, Palette::CREAM, Align::start});
    AddLabel(row, "reward", {{-210, 0}, {350, 90}, Anchor::RIGHT}, {56, Palette::GOLD, Align::end});
    return row;
}

void AddDoubleOffer(GameOverScreenController& screen, Object& page)
{
    screen.doubleXPContainer = AddBox(page, "doubleXPContainer", {});
    Object& panel = AddPanel(*screen.doubleXPContainer, "panel", {{0, -38}, {940, 290}});
    AddText(panel, "double-xp-text", {{0, 72}, {850, 96}}, {42});
    screen.noDoubleXPButton = AddButton(panel, "noDoubleXPButton", {{-210, -52}, {380, 120}}, {"no"},
                                        [&screen] { screen.AfterChooseDoubleXP(false); });
    screen.yesDoubleXPButton =
        AddButton(panel, "yesDoubleXPButton", {{210, -52}, {380, 120}}, {"yes", ButtonColor::gold, "ui/gift"});
}

void AddLevelBar(GameOverScreenController& screen, Object& page)
{
    Object& block = AddBox(page, "XPBarContainer", {});
    screen.XPBarContainer = block;
    const Box box{{0, 10}, {820, 70}};
    screen.XPBar = AddBar(block, "XPBar", box, Palette::BLUE).fill;
    screen.XPBarExplode = AddImage(block, "XPBarExplode", "ui/pill", box).Owner();
    screen.levelText = AddLabel(block, "levelText", {{0, 90}, {820, 70}}, {54});
    screen.newSkillPoint = AddText(block, "new-skill-point", {{0, -76}, {820, 70}}, {50, Palette::GOLD});
}

} // namespace

void BuildGameOverScreen(const Stage& stage)
{
    GameManager& game = stage.game;
    stage.ressources.EnemyKilledXPReward = AddKillRow;
    auto& screen = AddPointerArea(stage.screens, "gameOverScreen").Add<GameOverScreenController>();
    game.gameOverScreen = screen;

    screen.fullContainer = AddBox(screen.Owner(), "fullContainer");
    AddImage(*screen.fullContainer, "background", "ui/menuBackground", {{0, 0}, {CANVAS_WIDTH, MAX_CANVAS_HEIGHT}});
    Object& page = AddBox(*screen.fullContainer, "scrollingContainer", {{0, 0}, {0, 0}, Anchor::TOP});
    screen.scrollingContainer = page;

    screen.title1 = AddLabel(page, "title1", {{0, -170}, {1000, 230}}, {170, Palette::GOLD});
    screen.title2 = AddLabel(page, "title2", {{0, -340}, {1000, 230}}, {170, Palette::GOLD});
    screen.levelReached = AddLabel(page, "levelReached", {{0, -520}, {960, 80}}, {54});
    screen.timePlayed = AddLabel(page, "timePlayed", {{0, -600}, {960, 80}}, {54});
    screen.enemiesKilledList = AddBox(page, "enemiesKilledList", {{0, -770}});
    screen.totalXPRewardText = AddLabel(page, "totalXPRewardText", {{0, 0}, {800, 100}}, {68, Palette::GOLD});
    AddDoubleOffer(screen, page);
    AddLevelBar(screen, page);

    screen.quitButton =
        AddButton(page, "quitButton", {{-245, 0}, {460, 140}}, {"back-to-title", ButtonColor::plum, "ui/home"},
                  [&game] { game.ReturnToTileScreen(); })
            .Owner();
    screen.retryButton =
        AddButton(page, "retryButton", {{245, 0}, {460, 140}}, {"retry", ButtonColor::gold, "ui/retry"}, [&game] {
            game.Retry();
        }).Owner();
}

} // namespace qv
