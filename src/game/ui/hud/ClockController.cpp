/*
 * Writes the run time, cut to a whole number, to the label that Start looks up for Update.
 */
#include "game/ui/hud/ClockController.h"

#include "engine/draw/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"

namespace qv {

void ClockController::Start()
{
    clockText = Owner().Get<Text>();
}

void ClockController::Update()
{
    clockText->SetText(Utils::FormatTime(static_cast<int>(gameManager->RunTime())));
}

} // namespace qv
