#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class Text;

/// The panel that covers the loading of a room: a ladder with a step for each room of the dungeon and the
/// boss on top, up which an arrow climbs.
class LevelTransitionScreenController : public GameComponent {
public:
    /// The whole panel. Its opacity is 0 while it is hidden.
    Handle<Object> globalCanvasGroup;
    Handle<Text> levelText;
    /// Holds the steps and the arrow.
    Handle<Object> stepContainerTransform;
    Template<Object> stepTemplate;
    float stepHeight = 0;
    Handle<Object> bossStep;
    Handle<Object> playerPositionArrow;

    /// `currentDungeon` is the number that is shown, `currentLevel` the room being entered, counted from
    /// 0, and `nbLevels` the length of the ladder with the boss.
    Task ProgressionAnimation(int currentDungeon, int currentLevel, int nbLevels);
    Task Hide();

private:
    void Start() override;
    /// Gives the steps from the bottom up.
    std::vector<Handle<Object>> BuildLadder(int nbLevels);
    void ShowLevel(int dungeon, int level);

    float stepContainerTransformInitalY = 0;
};

} // namespace qv
