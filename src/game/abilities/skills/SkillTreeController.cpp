/*
 * Drives the skill screen: it draws the links between skills, shows the points left and fills the
 * popup for the clicked skill. A click reaches OpenSkillPopup, which remembers the skill, and
 * AcquireSkill passes the purchase back to it.
 */
#include "game/abilities/skills/SkillTreeController.h"

#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/abilities/skills/SkillLinkController.h"
#include "game/core/GameManager.h"
#include "game/core/Locale.h"
#include "game/core/Ressources.h"
#include "game/core/save/Save.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {

void SkillTreeController::Start()
{
    // One link per requirement, so a skill with two of them gets two lines.
    for (SkillController* skill : FindAll<SkillController>())
        for (const Handle<SkillController>& required : skill->skillsRequired)
            gameManager->ressources->skillLink(*skillLinksContainer).Init(*required, *skill);
    // Sees saved skills only if InitSkillAcquired has filled their flags before this.
    CheckAllAcquired();
}

void SkillTreeController::Update()
{
    availableSkillPointsText->SetText(std::to_string(Saved().statsData.skillPoints));
}

void SkillTreeController::InitSkillAcquired()
{
    for (SkillController* skill : FindAll<SkillController>())
        skill->acquired = Saved().GetSkillLevel(skill->skillLevelKey) > 0;
}

void SkillTreeController::CheckAllAcquired()
{
    if (std::ranges::all_of(FindAll<SkillController>(), &SkillController::acquired))
        gameManager->TriggerAchievement("aquireAllSkills");
}

void SkillTreeController::OpenSkillPopup(SkillController& skill)
{
    currentSkillInPopup = skill;
    skillPopupName->SetText(Locale::GetString("SkillsName", skill.skillLevelKey));
    skillPopupDescription->SetText(Locale::GetString("SkillsDescription", skill.skillLevelKey));
    skillPopupIcon->sprite = skill.skillIconRenderer->sprite;

    const bool hasPoints = Saved().statsData.skillPoints > 0;
    // The first reason that applies wins: an available skill that is not acquired, with 0 points,
    // shows "not-enougth-points" and a disabled button.
    const char* label = skill.acquired      ? "acquired"
                        : !skill.canAcqiure ? "cannot-be-acquired"
                        : hasPoints         ? "acquire"
                                            : "not-enougth-points";
    acquireButton->SetInteractable(hasPoints && skill.canAcqiure && !skill.acquired);
    acquireButton->Owner().GetInChildren<Text>()->SetText(Locale::GetString(label));
    skillPopup->Open();
}

void SkillTreeController::CloseSkillPopup()
{
    skillPopup->Close();
}

// Needs OpenSkillPopup to have run first, as that sets the skill.
void SkillTreeController::AcquireSkill()
{
    currentSkillInPopup->Acquire();
}

// A negative amount takes points away. The purchase checks treat zero and less alike.
void SkillTreeController::AddSkillPoints(int amount)
{
    Saved().statsData.skillPoints += amount;
    Saved().SaveStats();
}

} // namespace qv
