/*
 * Offers a revival through a rewarded ad or ends the run. Init must come first, as it ties Revive
 * to the ad button.
 */
#include "game/ui/popups/RevivePopupController.h"

#include "engine/async/Wait.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/RewardedAdsManager.h"

namespace qv {

void RevivePopupController::Init()
{
    reviveMessage->SetActive(false);
    gameManager->rewardedAdsManager->SetupWatchAddButton(AdType::revive, *yesButton, *noButton, [this] { Revive(); });
}

Task RevivePopupController::Revive()
{
    reviveMessage->SetActive(true);
    // Both buttons go before the wait, so no second choice can be made during it.
    yesButton->SetActive(false);
    noButton->SetActive(false);
    co_await Delay(4000ms);
    gameManager->ContinueGame(true);
}

void RevivePopupController::ClickOnNo()
{
    gameManager->GameOver(false);
}

} // namespace qv
