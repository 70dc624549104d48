/*
 * Adds two managers under the systems object, hands them to the game manager and builds a dialog
 * for each in the notices layer. The dialogs' buttons call back into the managers.
 */
#include "game/services/AuthenticationSystem.h"
#include "game/services/RewardedAdsManager.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {

void BuildServices(const Stage& stage)
{
    auto& ads = stage.systems.AddChild("rewardedAdsManager").Add<RewardedAdsManager>();
    stage.game.rewardedAdsManager = ads;
    // Both answers go to one method. The lambdas refer to the component itself, not to a local, so
    // they stay valid after this function returns.
    ads.consentForm = AddQuestion(
        stage.notices, "consentForm", "consent-text", {"yes", ButtonColor::gold},
        [&ads] { ads.AnswerConsentForm(true); }, {"no"}, [&ads] { ads.AnswerConsentForm(false); });

    auto& authentication = stage.systems.AddChild("authenticationSystem").Add<AuthenticationSystem>();
    stage.game.authenticationSystem = authentication;
    // The manager keeps the root, while the contents go into the panel.
    const auto [root, panel] = AddPopup(stage.notices, "DSANotificationDialog", {960, 1300});
    authentication.DSANotificationDialog = root;
    AddHeading(panel, "cloud-folder");
    authentication.DSANotificationText =
        AddLabel(panel, "DSANotificationText", {{0, 50}, {840, 960}}, {42, Palette::CREAM, Align::start, Align::start});
    AddButton(panel, "closeNoticeButton", {{0, 120}, {420, 130}, Anchor::BOTTOM}, {"close", ButtonColor::gold},
              [&authentication] { authentication.CloseDSANotificationDialog(); });
}

} // namespace qv
