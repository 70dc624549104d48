#pragma once

#include "game/core/GameComponent.h"

namespace qv {

class Button;
class Image;
class SkillController;
class SlidingPanel;
class Text;

/// The screen on which skill points buy lasting skills.
class SkillTreeController : public GameComponent {
public:
    /// How far the chart scrolls down from where it starts.
    static constexpr float SCROLL_RANGE = 6400;

    Handle<Object> skillTreeRT;
    Handle<Object> skillLinksContainer;
    Handle<SlidingPanel> skillPopup;
    Handle<Text> skillPopupName, skillPopupDescription;
    Handle<Image> skillPopupIcon;
    Handle<Button> acquireButton;
    Handle<Text> availableSkillPointsText;

    void InitSkillAcquired();
    void OpenSkillPopup(SkillController& skill);
    void CloseSkillPopup();
    void AcquireSkill();
    void CheckAllAcquired();

    void TESTaddSkillPoint() { AddSkillPoints(1); }
    void TESTremoveSkillPoint() { AddSkillPoints(-1); }

private:
    void Start() override;
    void Update() override;
    void AddSkillPoints(int amount);

    Handle<SkillController> currentSkillInPopup;
};

} // namespace qv
