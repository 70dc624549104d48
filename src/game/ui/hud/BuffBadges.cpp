/*
 * Writes one buff as a percentage and, in combat, moves the badge so that active buffs leave no
 * holes in the stack.
 */
#include "game/ui/hud/BuffBadges.h"

#include "engine/core/Math.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"

#include <fmt/core.h>

namespace qv {

void BuffBadge::Update()
{
    const std::array buffs{Hero().dodgeChanceBuff, Hero().damageBuff, Hero().defenseBuff};
    buffUIText->SetText(fmt::format("+{}%", RoundToInt(buffs[rank])));
    if (!dynamicInCombatMode)
        return;

    if (gameManager->currentRoomMode != Constants::MODE_COMBAT || buffs[rank] == 0) {
        Owner().position.y = -CanvasSize().y;
        return;
    }
    // For rank 2 with dodge at 0 and damage at 10, one place is free, so the badge drops one step.
    const auto freePlaces = std::count_if(buffs.begin(), buffs.begin() + rank, [](float buff) { return buff <= 0; });
    Owner().position.y = initialPosition.y - static_cast<float>(freePlaces * positionStep);
}

} // namespace qv
