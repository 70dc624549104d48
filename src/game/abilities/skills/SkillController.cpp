/*
 * Runs one node of the skill tree: it refreshes its look and availability, opens the popup on a
 * click and spends a point when the popup's button leads back to Acquire. It reads and changes the
 * same saved stats as the tree.
 */
#include "game/abilities/skills/SkillController.h"

#include "engine/draw/Image.h"
#include "game/abilities/Powers.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/core/FoundLists.h"
#include "game/core/GameManager.h"
#include "game/core/save/Save.h"

#include <algorithm>

namespace qv {

void SkillController::OnCreated()
{
    skillTree = Owner().GetInParents<SkillTreeController>();
}

void SkillController::Update()
{
    canAcqiure = skillsRequired.empty() ||
                 std::ranges::any_of(skillsRequired, [](const auto& skill) { return skill->acquired; });
    canvasGroup->alpha = canAcqiure ? 1 : 0.2f;
    border->color = acquired ? takenColor : defaultColor;
}

void SkillController::OnClick()
{
    skillTree->OpenSkillPopup(*this);
}

void SkillController::Acquire()
{
    // Checked again here, because the popup's button reflects the state when it was opened.
    if (!canAcqiure || acquired || Saved().statsData.skillPoints <= 0)
        return;
    // Must be set before CheckAllAcquired, which reads this flag on every skill.
    acquired = true;
    skillTree->CloseSkillPopup();
    --Saved().statsData.skillPoints;
    Saved().SetSkillLevel(skillLevelKey, 1);
    skillTree->CheckAllAcquired();
    if (skillLevelKey == "supremeSkill") {
        gameManager->TriggerAchievement("aquireSupremePower");
        UnlockPower(*gameManager, *Powers::FindPowerByName("SupremePower"));
    }
    Saved().SaveStats();
}

} // namespace qv
