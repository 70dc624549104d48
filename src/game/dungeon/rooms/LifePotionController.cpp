/*
 * Runs the sale of one healing potion, from the tap that opens its dialog to the drink that
 * empties the bottle. Init must come first, since it finds the sprite and sets the price and the
 * healing that the other methods read.
 */
#include "game/dungeon/rooms/LifePotionController.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

#include <fmt/core.h>

namespace qv {

void LifePotionController::Init(int _price, int _amountOfLife)
{
    potionSprite = Owner().Get<SpriteRenderer>();
    potionSprite->sprite = potionFull;
    price = _price;
    amountOfLife = _amountOfLife;
    used = false;
    dialog->Park();
}

void LifePotionController::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        OpenDialog();
}

void LifePotionController::OpenDialog()
{
    if (used || dialog->IsOpen())
        return;
    Audio().itemClick->Play();
    dialogText->SetText(Locale::GetString("potion-text", {amountOfLife}));
    // A price of zero or less drops the amount and shows only the word for drinking.
    buyButtonText->SetText(price <= 0 ? Locale::GetString("drink")
                                      : fmt::format("{} {}", Locale::GetString("buy-for"), price));
    buyButtonText->Owner().GetInParents<Button>()->SetInteractable(Hero().gold >= price);
    dialog->Open();
}

void LifePotionController::CloseDialog()
{
    dialog->Close();
}

void LifePotionController::Drink()
{
    // Gold is tested again here, because the button's state was set when the dialog opened.
    if (Hero().gold < price) {
        Audio().cannotEquip->Play();
        return;
    }
    if (used)
        return;
    // From here on, another call can neither charge nor heal.
    used = true;
    Hero().gold -= price;
    potionSprite->sprite = potionEmpty;
    Hero().UpdateHealth(Hero().health + amountOfLife);
    Audio().skillAcquire->Play();
    CloseDialog();
}

} // namespace qv
