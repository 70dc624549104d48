/*
 * Runs the offer of a random item before a new game. Init stores the skin and ties the ad button
 * to SelectItemAndStart, while Update keeps changing the icon until an item is selected. Both ways
 * out start the game, with the item or with none.
 */
#include "game/ui/popups/StarterPackPopupController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "game/abilities/PassiveItems.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/services/RewardedAdsManager.h"

namespace qv {
namespace {

constexpr double SECONDS_PER_ICON = 0.15;

} // namespace

void StarterPackPopupController::Init(const Skin& _skin)
{
    // Only the address is kept, so the skin must live until the game starts.
    skin = &_skin;
    itemSelected = false;
    gameManager->rewardedAdsManager->SetupWatchAddButton(AdType::rndPassiveItem, *yesButton, *noButton,
                                                         [this] { SelectItemAndStart(); });
}

void StarterPackPopupController::Update()
{
    if (itemSelected || Time::Now() - lastTimeIconUpdate <= SECONDS_PER_ICON)
        return;
    lastTimeIconUpdate = Time::Now();
    ShowRandomItem();
    Audio().tilesMove->Play();
}

const PassiveItem& StarterPackPopupController::ShowRandomItem()
{
    const PassiveItem& item = PassiveItems::catalog[Random::Range(0, Count(PassiveItems::catalog))];
    rndItemIcon->sprite = item.sprite;
    return item;
}

Task StarterPackPopupController::SelectItemAndStart()
{
    yesButton->SetActive(false);
    noButton->SetActive(false);
    // The icons go on shuffling during this second, since the flag is still unset.
    co_await Delay(1000ms);

    // Set before the final draw, or Update would replace the icon of the item that is granted.
    itemSelected = true;
    const PassiveItem& item = ShowRandomItem();
    Object& frame = *rndItemIcon->Owner().Parent();
    frame.scale = Vec2(3);
    Tween::Scale(frame, 1, 0.5f);
    Audio().skillAcquire->Play();
    co_await Delay(2500ms);

    gameManager->StartNewGame(*skin, &item);
}

void StarterPackPopupController::ClickOnNo()
{
    gameManager->StartNewGame(*skin, nullptr);
}

} // namespace qv
