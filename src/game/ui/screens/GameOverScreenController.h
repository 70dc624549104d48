#pragma once

#include "engine/async/Task.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class Button;
class Text;

/// The end of a run. It writes the results to the save at once and then reveals them one by one: how far
/// the hero came, the kills with their experience, and the levels gained.
class GameOverScreenController : public GameComponent, public DragHandler {
public:
    Handle<Object> fullContainer;
    Handle<Object> scrollingContainer;
    Handle<Text> title1, title2;
    Handle<Text> levelReached, timePlayed;
    Handle<Object> enemiesKilledList;
    Handle<Text> totalXPRewardText;
    Handle<Object> doubleXPContainer;
    Handle<Button> yesDoubleXPButton, noDoubleXPButton;
    Handle<Object> XPBarContainer, XPBar, XPBarExplode;
    Handle<Text> levelText, newSkillPoint;
    Handle<Object> retryButton, quitButton;

    Task Init(bool gameWin);
    Task AfterChooseDoubleXP(bool doubleXP);
    void AfterChooseDoubleXPTrue() { AfterChooseDoubleXP(true); }

private:
    struct Kills {
        int catalogIndex;
        int count;
        int xp;
    };

    void OnDrag(const PointerEvent& eventData) override;

    // Results
    std::vector<Kills> CountKills() const;
    void SaveGameData(float runTime, bool gameWin);
    void GrantExperience(int xp);
    void AddExperience(int xp);
    void UnlockLevelAchievements(int reached);

    // Reveal
    void ResetLayout(bool gameWin);
    Task RevealHeading(float runTime);
    Task RevealKills(std::vector<Kills> kills);
    void OfferDoubleXP();
    void ShowTotal();
    Task RevealLevels();
    void ShowLevel(int level);
    Task FillBarTo(float share, float seconds);
    void Burst();
    /// Shows an element that far below another, and scrolls until it is on the screen.
    void RevealBelow(Object& element, float otherHeight, float distance);

    bool animating = true;
    /// How far the reveal has scrolled.
    float farthestScroll = 0;
    int totalXPReward = 0;
    int xpBeforeRun = 0;
    int levelBeforeRun = 1;
};

} // namespace qv
