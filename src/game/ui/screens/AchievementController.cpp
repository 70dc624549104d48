/*
 * Fills one achievement row from its data. The number, check mark and alpha are set even for a
 * locked secret, whose icon and texts are left untouched.
 */
#include "game/ui/screens/AchievementController.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace qv {

void AchievementController::Init(const Achievement& achievement, int _number)
{
    number->SetText("#" + std::to_string(_number));
    if (achievement.unlocked || !achievement.isSecret) {
        icon->sprite = achievement.icon;
        title->SetText(achievement.title);
        description->SetText(achievement.description);
    }
    checkMark->SetActive(achievement.unlocked);
    Owner().alpha = achievement.unlocked ? 1 : fadedAlpha;
}

} // namespace qv
