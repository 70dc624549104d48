/*
 * Runs the smith's dialog and sells armour repairs. OpenDialog turns the hero away when no armour
 * is missing; otherwise PrepareOffers fills the buttons and sets `priceForAll`, which RepairArmor
 * charges for the larger offer. The repair plays as an interlude that closes the dialog when it
 * begins and changes gold and armour when it finishes.
 */
#include "game/dungeon/rooms/BlacksmithController.h"

#include "engine/core/Scoped.h"
#include "engine/draw/Text.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/dungeon/rooms/common/Interlude.h"
#include "game/dungeon/rooms/common/Speech.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {

void BlacksmithController::OnTap()
{
    if (TapReachesRoom(*gameManager))
        OpenDialog();
}

void BlacksmithController::OpenDialog()
{
    if (dialog->IsOpen())
        return;
    Audio().PlayRandomManHoller(false);
    const int missing = Hero().maxArmor - Hero().armor;
    if (missing <= 0) {
        Say(*gameManager, "no-need-repair", WorldPosition() + REFUSAL_RISE);
        return;
    }
    dialogText->SetText(Locale::GetString("blacksmith-text"));
    PrepareOffers(missing);
    dialog->Open();
}

void BlacksmithController::PrepareOffers(int missing)
{
    // Rounds up, so that a remainder smaller than one repair still counts as a whole one.
    const int needed = (missing + nbArmorRepaired - 1) / nbArmorRepaired;
    const int affordable = Hero().gold / basePrice;
    // With 7 gold and 4 points missing, 2 repairs are affordable, so the offer is 2 points for 6
    // gold. With less than 3 gold the full price is shown, and RepairArmor refuses it.
    const bool partial = affordable > 0 && affordable < needed;
    priceForAll = basePrice * (partial ? affordable : needed);

    repairButtonText->SetText(Locale::GetString("repair", {nbArmorRepaired, basePrice}));
    repairAllButtonText->SetText(partial ? Locale::GetString("repair", {affordable * nbArmorRepaired, priceForAll})
                                         : Locale::GetString("repair-all", {priceForAll}));
}

void BlacksmithController::CloseDialog()
{
    dialog->Close();
}

Task BlacksmithController::RepairArmor(bool all)
{
    if (repairing)
        co_return;
    const int price = all ? priceForAll : basePrice;
    if (Hero().gold < price) {
        Refuse(*gameManager, Voice::man, *dialogText, "blacksmith-not-enought-gold");
        co_return;
    }
    // Held until the interlude is over, so a second click cannot charge twice.
    const ScopedFlag busy(repairing);
    const Interlude hammering{
        .begin =
            [this] {
                Audio().armorRepair->Play();
                CloseDialog();
            },
        .finish =
            [this, price] {
                Hero().gold -= price;
                // Turns the price back into points: 6 * 1 / 3 = 2.
                Hero().UpdateArmor(Hero().armor + price * nbArmorRepaired / basePrice);
            },
    };
    co_await PlayInterlude(gameManager, hammering);
}

} // namespace qv
