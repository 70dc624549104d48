/*
 * Plays the climb from one room to the next. `ProgressionAnimation` builds a fresh ladder, fades
 * the panel in on the state before the move, then moves the arrow and changes the label; `Hide`
 * fades the panel out. `Start` must have run first, because it records the height from which each
 * ladder is placed.
 */
#include "game/ui/LevelTransitionScreenController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"

#include <fmt/core.h>

namespace qv {
namespace {

/// The length of the ladder that the scene's layout is made for.
constexpr int USUAL_LENGTH = 14;
constexpr float PASSED_STEP_ALPHA = 0.3f;
/// The boss's step is taller than the others, so its middle lies higher.
constexpr float BOSS_STEP_RISE = 23;
constexpr float FADE_SECONDS = 0.3f;

} // namespace

void LevelTransitionScreenController::Start()
{
    globalCanvasGroup->alpha = 0;
    stepContainerTransformInitalY = stepContainerTransform->position.y;
}

std::vector<Handle<Object>> LevelTransitionScreenController::BuildLadder(int nbLevels)
{
    for (Object* child : stepContainerTransform->Children())
        if (child != bossStep.Get() && child != playerPositionArrow.Get())
            child->Destroy();

    std::vector<Handle<Object>> steps;
    for (int i = 0; i < nbLevels; ++i) {
        // The top step is the one lasting boss step, put in place rather than created, which is
        // why the clearing above spares it.
        steps.emplace_back(i < nbLevels - 1 ? stepTemplate(*stepContainerTransform) : *bossStep);
        steps.back()->position = {0, stepHeight * i};
    }
    bossStep->MoveToFront();
    // A shorter ladder is raised by half of what it lacks: 10 steps of height 40 give 40 * (14 -
    // 10) / 2 = 80. Starting from the recorded height keeps repeated calls from adding up.
    stepContainerTransform->position = {0, stepContainerTransformInitalY + stepHeight * (USUAL_LENGTH - nbLevels) / 2};
    return steps;
}

void LevelTransitionScreenController::ShowLevel(int dungeon, int level)
{
    levelText->SetText(fmt::format("{} {} - {}", Locale::GetString("level"), dungeon, level));
}

Task LevelTransitionScreenController::ProgressionAnimation(int currentDungeon, int currentLevel, int nbLevels)
{
    const std::vector<Handle<Object>> steps = BuildLadder(nbLevels);
    // Entering room 3 gives 2: steps 0 and 1 start dimmed, and step 2 dims on arrival. Room 0 has
    // none before it, so the arrow simply stands on step 0.
    const int left = std::max(currentLevel - 1, 0);
    for (int i = 0; i < left; ++i)
        steps.at(i)->alpha = PASSED_STEP_ALPHA;
    playerPositionArrow->position.y = steps.at(left)->position.y;
    ShowLevel(currentDungeon, left);
    Tween::Fade(globalCanvasGroup, 1, FADE_SECONDS);

    if (currentLevel > 0) {
        co_await Delay(700ms);
        const Handle<Object> next = steps.at(currentLevel);
        Tween::MoveY(playerPositionArrow, next->position.y + (next == bossStep ? BOSS_STEP_RISE : 0), 0.3f)
            .SetEase(Ease::inCubic);
        // Lasts as long as the arrow's move, so that the sound and the new label come as it lands.
        co_await Delay(300ms);

        Audio().armorTing->Play();
        steps[left]->alpha = PASSED_STEP_ALPHA;
        ShowLevel(currentDungeon, currentLevel);
        co_await Delay(200ms);
    } else {
        co_await Delay(500ms);
    }
    gameManager->SetBlackScreen(0);
}

Task LevelTransitionScreenController::Hide()
{
    Tween::Fade(globalCanvasGroup, 0, FADE_SECONDS);
    // Waits out the fade, so that whoever awaits this goes on once the panel is gone.
    co_await Delay(300ms);
}

} // namespace qv
