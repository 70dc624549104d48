/*
 * Plays the end of a run as one long sequence of timed steps. Init counts the kills, sums their
 * experience and hands the results over for saving before the first wait, then resets the layout
 * and reveals the heading and the kill rows. With a reward to double it makes the offer first,
 * otherwise it goes straight on; both ways lead into AfterChooseDoubleXP, which fills the
 * experience bar and shows the buttons. RevealBelow places the elements from the kill rows on and
 * moves the scrolling container to follow them, while `animating` keeps drags off that container
 * until the sequence ends.
 */
#include "game/ui/screens/GameOverScreenController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/Enemies.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"
#include "game/core/XPSystem.h"
#include "game/core/save/SaveManager.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/services/RewardedAdsManager.h"

#include <fmt/core.h>

namespace qv {
namespace {

/// The lowest screen height at which something new may appear before the screen scrolls.
constexpr float BOTTOM_POSITION = 200;
constexpr float ROW_PITCH = 180;
constexpr Milliseconds HEADING_BEAT = 700ms;

// A win triggers each limit it meets, not just the best one: a run time of 3000 meets 5400 and
// 3600 but not 2400.
constexpr std::array SPEEDRUN_LIMITS{std::pair(5400, "speedrunLow"), std::pair(3600, "speedrunLower"),
                                     std::pair(2400, "speedrunLowest")};

} // namespace

Task GameOverScreenController::Init(bool gameWin)
{
    animating = true;
    (gameWin ? Audio().winMusic : Audio().looseMusic)->Play();
    const float runTime = gameManager->RunTime();
    gameManager->speedrunRunRunning = false;

    const std::vector<Kills> kills = CountKills();
    totalXPReward = 0;
    for (const Kills& row : kills)
        totalXPReward += row.xp;
    // Runs before the first wait, so the results do not depend on the player sitting through the
    // reveal.
    SaveGameData(runTime, gameWin);
    for (const auto& [limit, key] : SPEEDRUN_LIMITS)
        if (gameWin && runTime <= limit)
            gameManager->TriggerAchievement(key);

    ResetLayout(gameWin);
    co_await RevealHeading(runTime);
    co_await RevealKills(kills);
    if (totalXPReward < 1)
        AfterChooseDoubleXP(false);
    else
        OfferDoubleXP();
}

void GameOverScreenController::ResetLayout(bool gameWin)
{
    enemiesKilledList->DestroyChildren();
    for (const ObjectRef part :
         std::initializer_list<ObjectRef>{levelReached, timePlayed, totalXPRewardText, doubleXPContainer,
                                          XPBarContainer, retryButton, quitButton, newSkillPoint}) {
        // A ping-pong tween, such as the pulse of the offer or of `newSkillPoint`, has no end of
        // its own and would otherwise carry on from an earlier showing.
        Tween::Cancel(part);
        part->SetActive(false);
    }
    XPBarExplode->alpha = 0;
    scrollingContainer->position = Vec2(0);
    farthestScroll = 0;

    fullContainer->position.y = CanvasSize().y;
    title1->SetText(gameWin ? "YOU" : "GAME");
    title2->SetText(gameWin ? "WIN" : "OVER");
    // The two words wait one canvas width off to either side, and RevealHeading slides them to 0
    // from there.
    title1->Owner().position.x = -CanvasSize().x;
    title2->Owner().position.x = CanvasSize().x;
}

Task GameOverScreenController::RevealHeading(float runTime)
{
    Tween::MoveY(fullContainer, 0, 0.3f);
    co_await Delay(HEADING_BEAT);
    // The slide takes 0.3 s and the beat 0.7 s, so the room's items go only once the panel has
    // arrived.
    gameManager->roomsManager->ClearSpawnedItems();

    const std::array words{title1, title2};
    for (const Handle<Text>& word : words) {
        Tween::MoveX(word, 0, 0.2f);
        // The delay equals the length of the slide, so the sound falls on the word's arrival.
        Audio().mapMarkerFightAppear->PlayDelayed(0.2f);
        co_await Delay(HEADING_BEAT);
    }

    levelReached->SetText(fmt::format("{} : {} - {}", Locale::GetString("level-reached"),
                                      gameManager->dungeonManager->currentDungeonIndex + 1,
                                      gameManager->roomsManager->roomCounter));
    timePlayed->SetText(
        fmt::format("{} : {}", Locale::GetString("time"), Utils::FormatTime(static_cast<int>(runTime))));
    const std::array lines{levelReached, timePlayed};
    for (const Handle<Text>& line : lines) {
        line->SetActive(true);
        Audio().buttonClickSELECT->Play();
        co_await Delay(HEADING_BEAT);
    }
}

Task GameOverScreenController::RevealKills(std::vector<Kills> kills)
{
    float lastRow = 0;
    for (int i = 0; i < Count(kills); ++i) {
        Object& row = gameManager->ressources->EnemyKilledXPReward(*enemiesKilledList);
        Image& picture = *row.Find("picture").Get<Image>();
        picture.sprite = Enemies::catalog[kills[i].catalogIndex]->sprite;
        // As in the room, a boss towers over the others.
        picture.Owner().scale = Vec2(picture.sprite.WorldSize().x);
        row.Find("count").Get<Text>()->SetText(fmt::format("x {}", kills[i].count));
        row.Find("reward").Get<Text>()->SetText(fmt::format("+{} XP", kills[i].xp));
        // Rows are placed within the list: row 0 at 0, row 2 at -360.
        RevealBelow(row, 0, ROW_PITCH * i);
        lastRow = row.position.y;
        Audio().enemiesXPReward->Play();
        co_await Delay(500ms);
    }
    ShowTotal();
    // The total is not a child of the list, so the list's own height is added. With the list at
    // 100 and three rows, it lands at 100 - 360 - 180 = -440. Without kills `lastRow` stays 0 and
    // the total takes the place one pitch below the list's origin.
    RevealBelow(totalXPRewardText->Owner(), enemiesKilledList->position.y + lastRow, ROW_PITCH);
    co_await Delay(500ms);
}

void GameOverScreenController::ShowTotal()
{
    totalXPRewardText->SetText(fmt::format("{} : +{} XP", Locale::GetString("total"), totalXPReward));
    Audio().totalXPReward->Play();
}

void GameOverScreenController::OfferDoubleXP()
{
    // The pulse may have been cancelled at any size the last time, so it starts again from 1.
    doubleXPContainer->scale = Vec2(1);
    Tween::Scale(doubleXPContainer, 1.05f, 0.4f).SetPingPong();
    Audio().nice->Play();
    RevealBelow(*doubleXPContainer, totalXPRewardText->Owner().position.y, 170);
    gameManager->rewardedAdsManager->SetupWatchAddButton(AdType::doubleXP, *yesDoubleXPButton, *noDoubleXPButton,
                                                         [this] { AfterChooseDoubleXPTrue(); });
}

Task GameOverScreenController::AfterChooseDoubleXP(bool doubleXP)
{
    Tween::Cancel(doubleXPContainer);
    doubleXPContainer->SetActive(false);
    if (doubleXP) {
        // Must come before the doubling below, as it passes on the single reward. With 120 it
        // grants 120 more, and the total then reads 240. RevealLevels reads the saved experience
        // afterwards and so includes it.
        GrantExperience(totalXPReward);
        co_await Delay(100ms);
        Tween::Scale(totalXPRewardText, 1.3f, 0.3f);
        co_await Delay(300ms);
        // The growth of 0.3 s is just over, so the number changes while the text is at its
        // largest.
        totalXPReward *= 2;
        ShowTotal();
        Tween::Scale(totalXPRewardText, 1, 0.3f);
        co_await Delay(1000ms);
    }
    co_await RevealLevels();

    RevealBelow(*retryButton, XPBarContainer->position.y, 200);
    RevealBelow(*quitButton, XPBarContainer->position.y, 200);
    Audio().buttonClickSELECT->Play();
    // Before the wait, since either button may cut this sequence short.
    gameManager->saveManager->TryCloudSave();
    co_await Delay(50ms);
    animating = false;
}

// Replays the gain from the values before the run to the saved ones. From level 3 at 0.4 to level
// 5, the bar fills in 0.6 s, empties and shows 4, fills in 1 s, empties and shows 5, then fills to
// the new completion. Without a new level the loop is skipped.
Task GameOverScreenController::RevealLevels()
{
    const int newXP = Saved().statsData.heroXP;
    const int newLevel = Saved().statsData.heroLevel;
    RevealBelow(*XPBarContainer, totalXPRewardText->Owner().position.y, 200);
    Audio().buttonClickSELECT->Play();
    ShowLevel(levelBeforeRun);
    XPBar->scale.x = XPSystem::GetLevelCompletion(xpBeforeRun);
    co_await Delay(500ms);

    if (totalXPReward >= 1 && levelBeforeRun < XPSystem::MAX_LEVEL)
        Audio().xpBarFill->Play();
    for (int level = levelBeforeRun + 1; level <= newLevel; ++level) {
        co_await FillBarTo(1, 1 - XPBar->scale.x);
        // A tween still running would overwrite the reset to 0.
        Tween::Cancel(XPBar);
        XPBar->scale.x = 0;
        co_await Delay(10ms);
        ShowLevel(level);
        Burst();
        UnlockLevelAchievements(level);
    }
    const float completion = XPSystem::GetLevelCompletion(newXP);
    // The last fill takes as many seconds as the share it ends on, 350 ms for 0.35, and no time at
    // the highest level.
    co_await FillBarTo(completion, newLevel < XPSystem::MAX_LEVEL ? completion : 0);
    Audio().xpBarFill->Stop();

    if (newLevel > levelBeforeRun) {
        newSkillPoint->SetActive(true);
        Tween::Tint(*newSkillPoint, newSkillPoint->color.WithAlpha(1), newSkillPoint->color.WithAlpha(0), 0.5f)
            .SetPingPong();
    }
}

void GameOverScreenController::ShowLevel(int level)
{
    levelText->SetText(fmt::format("{} {}", Locale::GetString("level-uppercase"), level));
}

// The wait lasts as long as the tween, so whoever awaits this goes on when the bar has arrived.
Task GameOverScreenController::FillBarTo(float share, float seconds)
{
    Tween::ScaleX(XPBar, share, seconds);
    co_await Delay(Milliseconds(RoundToInt(seconds * 1000)));
}

void GameOverScreenController::Burst()
{
    Tween::Cancel(XPBarExplode);
    XPBarExplode->alpha = 0.8f;
    XPBarExplode->scale = Vec2(1);
    Tween::Scale(XPBarExplode, {1.2f, 3.6f}, 0.7f).SetEase(Ease::outQuint);
    // Fades faster than it grows, so the glow is gone before the scaling ends.
    Tween::Fade(XPBarExplode, 0, 0.5f).SetEase(Ease::outQuint);
    Audio().skillAcquire->Play();
}

void GameOverScreenController::RevealBelow(Object& element, float otherHeight, float distance)
{
    element.SetActive(true);
    element.position.y = otherHeight - distance;
    // An element at a world height of 150 is 50 short of the limit. With the container at 30, it
    // scrolls to 80, which also becomes the new bound for OnDrag. At 200 or higher nothing moves.
    if (const float shortfall = BOTTOM_POSITION - element.WorldPosition().y; shortfall > 0) {
        farthestScroll = scrollingContainer->position.y + shortfall;
        Tween::MoveY(scrollingContainer, farthestScroll, 0.1f);
    }
}

void GameOverScreenController::OnDrag(const PointerEvent& eventData)
{
    // Drags stay between the unscrolled start and the farthest reveal: at 90 with a limit of 120,
    // a drag of 50 stops at 120.
    if (!animating)
        scrollingContainer->position.y =
            std::clamp(scrollingContainer->position.y + eventData.delta.y, 0.0f, farthestScroll);
}

} // namespace qv
