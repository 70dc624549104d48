/*
 * Builds the title screen with its logo, menu, corner buttons and version label, along with two
 * question popups. There is no separate controller: the handles are stored in the game manager,
 * and the buttons call its methods. The screen is created inactive. The popups are added to the
 * stage's popup layer and not to the screen itself.
 */
#include "game/ui/common/ShownWhile.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

#include <array>

namespace qv {
namespace {

constexpr float ROW_HEIGHT = 118;
// Leaves 16 between rows that are 118 high.
constexpr float ROW_PITCH = 134;

/// The buttons hang from the top of their group, which lies below the screen when the intro begins.
void AddMenu(GameManager& game, Object& group)
{
    game.continueButton = AddButton(group, "continueButton", {{0, -75}, {700, 146}}, {"continue", ButtonColor::green},
                                    [&game] { game.ContinueGame(false); });
    AddButton(group, "newGameButton", {{0, -237}, {700, 146}}, {"new-game", ButtonColor::gold},
              [&game] { game.ClickOnNewGame(); });

    struct Entry {
        const char* name;
        const char* key;
        const char* icon;
        // A pointer to a member function, so one loop can wire every entry to its own method of
        // the game manager.
        void (GameManager::*open)();
    };
    constexpr std::array ENTRIES{
        Entry{"skillsButton", "skills", "ui/tree", &GameManager::GoToSkillTreeScreen},
        Entry{"collectionButton", "collection", "ui/book", &GameManager::GoToCollectionScreen},
        Entry{"achievementsButton", "achievements", "ui/trophy", &GameManager::GoToAchievementsScreen},
        Entry{"statisticsButton", "statistics", "ui/stats", &GameManager::GoToStatsScreen},
        Entry{"showcaseButton", "showcase", "ui/gift", &GameManager::GoToItemShowcaseScreen},
        Entry{"creditsButton", "credits", "ui/scroll", &GameManager::GoToCreditScreen},
    };
    for (int i = 0; const Entry& entry : ENTRIES) {
        // Two columns, filled left then right; the integer division gives the row. Entry 0 lands
        // at -240, -405 and entry 3 at 240, -539.
        const Vec2 at(i % 2 == 0 ? -240 : 240, -405 - ROW_PITCH * (i / 2));
        // The method pointer is copied into the action, because entry refers to a local array that
        // is gone once this function returns.
        AddButton(group, entry.name, {at, {460, ROW_HEIGHT}}, {entry.key, ButtonColor::plum, entry.icon},
                  [&game, open = entry.open] { (game.*open)(); });
        ++i;
    }
    // Depends on the name given in ENTRIES, and has to come after the loop that creates the
    // button.
    game.skillPointsAvailableIndicator = AddImage(group.Find("skillsButton"), "skillPointsAvailableIndicator",
                                                  "ui/exclamation", {{8, -8}, {72, 72}, Anchor::TOP_LEFT})
                                             .Owner();
}

void AddCornerButtons(GameManager& game, Object& screen)
{
    constexpr Vec2 SIZE{112, 112};
    AddIconButton(screen, "settingsButton", {{-80, -80}, SIZE, Anchor::TOP_RIGHT}, "ui/gear",
                  [&game] { game.GoToSettingsScreen(); });
    AddIconButton(screen, "quitButton", {{80, -80}, SIZE, Anchor::TOP_LEFT}, "ui/quit", [&game] { game.QuitGame(); });

    Button& rate = AddIconButton(screen, "rateUsButton", {{80, 70}, SIZE, Anchor::BOTTOM_LEFT}, "ui/star",
                                 [&game] { game.RateUs(false); });
    // The condition is passed as a function to be asked later, and is not settled while building.
    // It is added to the screen, not to the button it governs.
    screen.Add<ShownWhile>(rate.Owner(), [&game] { return game.HasStoreLink(); });
    Button& chat = AddIconButton(screen, "communityButton", {{204, 70}, SIZE, Anchor::BOTTOM_LEFT}, "ui/chat",
                                 [&game] { game.OpenCommunityChat(); });
    screen.Add<ShownWhile>(chat.Owner(), [&game] { return game.HasCommunityLink(); });
}

} // namespace

void BuildTitleScreen(const Stage& stage)
{
    // The actions capture this reference, which binds them to the game manager itself, so they
    // remain valid after the builder returns.
    GameManager& game = stage.game;
    Object& screen = AddBox(stage.screens, "TitleScreen");
    screen.SetActive(false);
    game.TitleScreen = screen;

    game.title = AddImage(screen, "title", "ui/logo", {{0, 480}, {920, 380}}).Owner();
    // With the pivot at the bottom, 480 is the height of the logo's lower edge.
    game.title->pivot = Anchor::BOTTOM;
    game.titleButtons = AddBox(screen, "titleButtons", {{0, -85}});
    AddMenu(game, *game.titleButtons);
    AddCornerButtons(game, screen);
    game.versionNumber = AddLabel(screen, "versionNumber", {{-140, 44}, {220, 50}, Anchor::BOTTOM_RIGHT},
                                  {36, Palette::MUTED, Align::end});

    // Accepting goes on to the choice of hero; cancelling only closes the question.
    game.eraseCurrentGameConfirm = AddQuestion(
        stage.popups, "eraseCurrentGameConfirm", "erase-run-text", {"new-game", ButtonColor::red},
        [&game] { game.GoToSkinScreen(); }, {"cancel"}, [&game] { game.CloseEraseCurrentGameConfirm(); });

    // Accepting has to close the popup as well, and passes true to RateUs where the corner button
    // passes false.
    const auto rate = [&game] {
        game.RateUs(true);
        game.CloseRateUsPopUp();
    };
    game.rateUsPopup = AddQuestion(stage.popups, "rateUsPopup", "rate-us-text", {"rate-us", ButtonColor::gold}, rate,
                                   {"later"}, [&game] { game.CloseRateUsPopUp(); });
}

} // namespace qv
