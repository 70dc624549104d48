#pragma once

#include "engine/core/Color.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class Image;
class SkillTreeController;

/// One node of the skill tree: locked, available or acquired.
class SkillController : public GameComponent, public ClickHandler {
public:
    std::string skillLevelKey;
    /// Any one of these opens the way to it.
    std::vector<Handle<SkillController>> skillsRequired;
    bool acquired = false;
    bool canAcqiure = false;

    Handle<Image> border;
    Handle<Image> skillIconRenderer;
    Handle<Object> canvasGroup;
    Color defaultColor = WHITE;
    Color takenColor{1, 0, 0, 1};

    /// Spends a skill point on it, if there is one and it is available.
    void Acquire();

private:
    void OnCreated() override;
    void Update() override;
    void OnClick() override;

    Handle<SkillTreeController> skillTree;
};

} // namespace qv
