#include "game/services/RewardedAdsManager.h"

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/core/Locale.h"

namespace qv {

void RewardedAdsManager::SetupWatchAddButton(AdType, Button& yesButton, Button& noButton,
                                             std::function<void()> RewardAction)
{
    for (Button* button : {&yesButton, &noButton}) {
        button->SetActive(true);
        button->SetInteractable(true);
    }
    yesButton.Owner().GetInChildren<Text>()->SetText(Locale::GetString("yes"));
    yesButton.onClick = [yes = Handle<Button>(yesButton), no = Handle<Button>(noButton), RewardAction] {
        yes->SetInteractable(false);
        no->SetInteractable(false);
        RewardAction();
    };
}

} // namespace qv
