/*
 * Plays the screen effects of the game manager: camera shake, hit flash, black fade and the
 * achievement banner. Each cancels the tweens already on its target before it starts new ones, so
 * the latest call wins.
 */
#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/ui/common/BannerPlacement.h"
#include "game/ui/screens/AchievementsScreenController.h"

#include <algorithm>

namespace qv {
namespace {

// Four jolts and the return to rest make five moves of 0.01 seconds, one started by the end of the
// other.
constexpr int SHAKE_JOLTS = 4;
constexpr float SHAKE_DISTANCE = 0.2f;
constexpr float JOLT_SECONDS = 0.01f;

constexpr float BANNER_SLIDE_SECONDS = 0.1f;
constexpr float BANNER_SHOWN_SECONDS = 3;

Vec2 RandomDirection()
{
    // Normalizing a vector of almost no length would divide by about zero, so such a point gives
    // no movement for that jolt.
    const Vec2 point = Random::InsideUnitCircle();
    return glm::length(point) > 1e-5f ? glm::normalize(point) : Vec2(0);
}

/// The camera rests at the origin. Returning there, not to where a shake began, keeps shakes that overlap
/// from leaving the view askew.
void Jolt(Object& camera, int joltsLeft)
{
    if (joltsLeft == 0) {
        Tween::Move(camera, Vec2(0), JOLT_SECONDS);
        return;
    }
    Tween::Move(camera, RandomDirection() * SHAKE_DISTANCE, JOLT_SECONDS).OnComplete([&camera, joltsLeft] {
        Jolt(camera, joltsLeft - 1);
    });
}

} // namespace

void GameManager::ShakeCamera()
{
    Tween::Cancel(Camera::Main());
    Jolt(Camera::Main().Owner(), SHAKE_JOLTS);
}

void GameManager::FlashScreen(Color color)
{
    Tween::Cancel(hitEffectScreen);
    hitEffectScreen->color = color;
    hitEffectScreen->Owner().alpha = 0.4f;
    Tween::Fade(hitEffectScreen, 0, 0.2f);
}

void GameManager::FadeBlackScreen(float alpha)
{
    Tween::Cancel(blackTransitionScreen);
    Tween::Fade(blackTransitionScreen, alpha, 0.3f);
}

void GameManager::SetBlackScreen(float alpha)
{
    // Without this, a fade still running would overwrite the value set here on its next step.
    Tween::Cancel(blackTransitionScreen);
    blackTransitionScreen->alpha = alpha;
}

void GameManager::SetBlackScreenText(std::string_view text)
{
    blackTransitionScreen->GetInChildren<Text>()->SetText(text);
}

void GameManager::TriggerAchievement(const std::string& key)
{
    // An achievement already saved ends here, so callers may trigger the same key repeatedly and
    // the banner and report still come once.
    if (Saved().GetAchievementByKey(key))
        return;
    Saved().SetAchievementByKey(key, true);
    ShowAchievementNotif(key);
    ReportAchievement(key);
}

void GameManager::ShowAchievementNotif(const std::string& key)
{
    const auto& table = achievementsScreen->achievementsKeyAndSprite;
    const auto entry = std::ranges::find(table, key, &AchievementKeyAndSprite::key);
    // A key without an entry in the table shows no banner, though its caller has already saved it.
    if (entry == table.end())
        return;
    achievementNotifIcon->sprite = entry->icon;
    achievementNotifText->SetText(Locale::GetString("AchievementsName", key));

    if (auto* placement = achievementNotifRT->Get<BannerPlacement>())
        placement->Settle();

    // This also drops the delayed slide back of an earlier banner, which would otherwise pull the
    // new one away too soon.
    Tween::Cancel(achievementNotifRT);
    Tween::MoveX(achievementNotifRT, -achievementNotifRT->size.x, BANNER_SLIDE_SECONDS);
    Tween::MoveX(achievementNotifRT, 0, BANNER_SLIDE_SECONDS).SetDelay(BANNER_SHOWN_SECONDS);
}

} // namespace qv
