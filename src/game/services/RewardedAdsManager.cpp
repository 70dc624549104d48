/*
 * Settles the player's consent and wires the buttons of reward offers. `RequestConsent` shows the
 * form if one is required and otherwise records a consent already given. `AnswerConsentForm`
 * stores the answer and runs it again to act on the result. Until consent is recorded, `Update`
 * repeats the request at intervals.
 */
#include "game/services/RewardedAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/core/Locale.h"
#include "game/services/Online.h"

namespace qv {
namespace {

constexpr double SECONDS_BETWEEN_CHECKS = 10;

} // namespace

void RewardedAdsManager::RequestConsent()
{
    Consent& consent = Online().consent;
    try {
        consent.UpdateInformation();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // `adsConsent` stays false, so `Update` will ask again.
        return;
    }
    if (consent.IsFormRequired()) {
        consentForm->SetActive(true);
    } else if (consent.IsGiven()) {
        Online().analytics.StartDataCollection();
        adsConsent = true;
        lastLoadCheck = Time::Now();
    }
}

void RewardedAdsManager::AnswerConsentForm(bool agrees)
{
    consentForm->SetActive(false);
    // Read before the answer is set, since that may change whether a form is required. It only
    // chooses the wording of the error.
    const bool askedAtStart = Online().consent.IsFormRequired();
    try {
        Online().consent.SetAnswer(agrees);
    } catch (const std::exception& error) {
        Log::Error(std::string(askedAtStart ? "" : "Error showing privacy options form with error: ") + error.what());
        return;
    }
    RequestConsent();
}

void RewardedAdsManager::Update()
{
    if (Time::Now() - lastLoadCheck <= SECONDS_BETWEEN_CHECKS)
        return;
    // Restarted before the request, so a failed one also waits out the full interval.
    lastLoadCheck = Time::Now();
    if (!adsConsent)
        RequestConsent();
}

// The kind of offer is ignored here: all are armed in the same way.
void RewardedAdsManager::SetupWatchAddButton(AdType, Button& yesButton, Button& noButton,
                                             std::function<void()> RewardAction)
{
    for (Button* button : {&yesButton, &noButton}) {
        button->SetActive(true);
        button->SetInteractable(true);
    }
    yesButton.Owner().GetInChildren<Text>()->SetText(Locale::GetString("yes"));
    yesButton.onClick = [yes = Handle<Button>(yesButton), no = Handle<Button>(noButton), RewardAction] {
        // Both buttons are locked before the reward runs, so a second tap cannot grant it twice.
        // The next arming unlocks them.
        yes->SetInteractable(false);
        no->SetInteractable(false);
        RewardAction();
    };
}

} // namespace qv
