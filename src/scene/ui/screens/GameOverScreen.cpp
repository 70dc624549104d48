/*
 * Builds the screen shown at the end of a run: titles, level and time, the list of kills, the XP
 * total with an offer to double it, the level bar, and the buttons to quit or retry. Everything
 * that scrolls is a child of one page, and the controller receives handles to the parts. The rows
 * of the kill list are not made here; AddKillRow is registered in the resources for that.
 */
#include "engine/scene/Scene.h"
#include "game/ui/common/KeptInView.h"
#include "game/ui/screens/GameOverScreenController.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Gauges.h"

namespace qv {
namespace {

Object& AddKillRow(Object& parent)
{
    Object& row = AddImage(parent, "EnemyKilledXPReward", "ui/panelInset", {{0, 0}, {820, 164}}).Owner();
    // Scaled by the enemy's size in the room, the largest boss still keeps clear of the count.
    AddIcon(row, "picture", {{150, 0}, {56, 56}, Anchor::LEFT});
    AddLabel(row, "count", {{-20, 0}, {140, 90}}, {56, Palette::CREAM, Align::start});
    // Measured from the right edge of the row: the box runs from 385 to 35 inside it, and the
    // amount is aligned to the inner margin of 35.
    AddLabel(row, "reward", {{-210, 0}, {350, 90}, Anchor::RIGHT}, {56, Palette::GOLD, Align::end});
    return row;
}

// Only the refusal is wired here, to AfterChooseDoubleXP(false). The accepting button is built
// without an action and handed to the controller through its handle, like the container that holds
// the whole offer.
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
    // Shared by the bar and the explosion image, so that the two cover exactly the same area.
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
    AddMenuBackground(*screen.fullContainer);
    // The page has no size of its own and hangs from the top, so the heights of its children are
    // negative and count downwards.
    Object& page = AddBox(*screen.fullContainer, "scrollingContainer", {{0, 0}, {0, 0}, Anchor::TOP});
    screen.scrollingContainer = page;

    screen.title1 = AddLabel(page, "title1", {{0, -170}, {1000, 230}}, {170, Palette::GOLD});
    screen.title2 = AddLabel(page, "title2", {{0, -340}, {1000, 230}}, {170, Palette::GOLD});
    screen.levelReached = AddLabel(page, "levelReached", {{0, -520}, {960, 80}}, {54});
    screen.timePlayed = AddLabel(page, "timePlayed", {{0, -600}, {960, 80}}, {54});
    screen.enemiesKilledList = AddBox(page, "enemiesKilledList", {{0, -770}});
    // From here down nothing has a fixed place below the list: the total, the offer, the level bar
    // and the two buttons are all built at height 0 of the page.
    screen.totalXPRewardText = AddLabel(page, "totalXPRewardText", {{0, 0}, {800, 100}}, {68, Palette::GOLD});
    AddDoubleOffer(screen, page);
    AddLevelBar(screen, page);

    // As wide as the screen lets them be side by side, so that the longer translations of the way back to the
    // title keep a readable size.
    constexpr Vec2 BUTTON_SIZE{500, 140};
    // The centres are 516 apart, at -258 and 258, so the buttons span -508 to -8 and 8 to 508 with
    // a gap of 16.
    constexpr float BUTTON_SPACING = BUTTON_SIZE.x + 16;
    screen.quitButton =
        AddButton(page, "quitButton", {{-BUTTON_SPACING / 2, 0}, BUTTON_SIZE},
                  {"back-to-title", ButtonColor::plum, "ui/home"}, [&game] { game.ReturnToTileScreen(); })
            .Owner();
    screen.retryButton = AddButton(page, "retryButton", {{BUTTON_SPACING / 2, 0}, BUTTON_SIZE},
                                   {"retry", ButtonColor::gold, "ui/retry"}, [&game] { game.Retry(); })
                             .Owner();

    // Notices keep to wherever the list of kills has scrolled, off what the player reads and taps.
    for (const Text* label :
         {&*screen.title1, &*screen.title2, &*screen.totalXPRewardText, &*screen.levelText, &*screen.newSkillPoint})
        label->Owner().Add<KeptInView>();
    // XPBar is only the fill, so its parent is taken to cover the whole bar. The offer is
    // represented by its panel, since the container is a box without a size. This has to follow
    // AddDoubleOffer and AddLevelBar, which set these handles.
    for (Object* kept :
         {screen.XPBar->Parent(), &screen.doubleXPContainer->Find("panel"), &*screen.quitButton, &*screen.retryButton})
        kept->Add<KeptInView>();
}

} // namespace qv
