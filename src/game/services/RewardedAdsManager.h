#pragma once

#include "game/core/GameComponent.h"

#include <functional>

namespace qv {

class Button;

enum class AdType {
    rndPassiveItem,
    revive,
    doubleXP,
    rerollBossPower,
    rerollShop,
    rerollPowersSeller,
    improveFishing,
    freeWheelSpin,
};

/// Obtains the player's consent and arms the buttons of every reward offer.
class RewardedAdsManager : public GameComponent {
public:
    /// Asks for consent and offers to change it.
    Handle<Object> consentForm;

    void RequestConsent();
    void ShowPrivacyOptionsForm() { consentForm->SetActive(true); }
    void AnswerConsentForm(bool agrees);

    /// Confirming grants the reward at once, and once for each arming. The decline button's action is the
    /// caller's.
    void SetupWatchAddButton(AdType adType, Button& yesButton, Button& noButton, std::function<void()> RewardAction);

private:
    void Update() override;

    bool adsConsent = false;
    double lastLoadCheck = 0;
};

} // namespace qv
