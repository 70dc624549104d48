/*
 * Runs the village's three trades: metal for armour, herbs for health and fish for slot levels.
 * Each Speak method goes through Greet, which ignores the tap, voices a refusal or lets the dialog
 * open. The purchase methods check the hero's means again, change the hero, copy the new values to
 * the saved run and save it. Healing differs in that it pays and heals at the end of an interlude.
 */
#include "engine/async/Tween.h"
#include "engine/core/Scoped.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/rooms/StartingRoomController.h"
#include "game/dungeon/rooms/common/Interlude.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"
#include "game/ui/hud/Belongings.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int MOST_ARMOR_FOR_SALE = 10;
constexpr int MAX_SLOT_LEVEL = 5;
constexpr int PERCENT_PER_SLOT_LEVEL = 15;
// Indexed by a slot's rank, so there must be a colour for each rank from 0 to 4.
constexpr std::array SLOT_LEVEL_COLORS{"A47D72", "D7D3BD", "F0B540", "FE8932", "CC2E7B"};

void Pulse(Object& object)
{
    // A pulse still under way would fight with the new one over the scale.
    Tween::Cancel(object);
    // The callback holds the object by reference, so the object must outlive the first half of the
    // pulse.
    Tween::Scale(object, 1.2f, 0.1f).OnComplete([&object] { Tween::Scale(object, 1, 0.1f); });
}

} // namespace

bool StartingRoomController::Greet(Voice voice, bool hasSomethingToOffer)
{
    // False here means the tap is dropped without a sound; only one villager's dialog may be open
    // at a time.
    if (!TapReachesIdleRoom(*gameManager) || shieldSellerDialog->IsOpen() || healerDialog->IsOpen() ||
        trainerDialog->IsOpen())
        return false;
    Audio().PlayRandomManHoller(voice == Voice::woman);
    if (!hasSomethingToOffer)
        Say(*gameManager, "no-need-shield", WorldPosition() + REFUSAL_RISE);
    return hasSomethingToOffer;
}

void StartingRoomController::CloseDialogs()
{
    for (const auto& dialog : {shieldSellerDialog, healerDialog, trainerDialog})
        dialog->Close();
}

void StartingRoomController::SpeakToShieldSeller()
{
    if (!Greet(Voice::man, Hero().maxArmor < MOST_ARMOR_FOR_SALE))
        return;
    SetupShieldSellerDialog();
    shieldSellerDialog->Open();
}

int StartingRoomController::GetImproveShieldPrice() const
{
    // Grows with the armour already owned: 28 metal at 3 armour, and 70 for the last step from 9
    // to 10.
    return 7 * Hero().maxArmor + 7;
}

void StartingRoomController::SetupShieldSellerDialog()
{
    // Worked out afresh because this also runs after a purchase, which may have reached the limit.
    const bool forSale = Hero().maxArmor < MOST_ARMOR_FOR_SALE;
    shieldSellerPriceBox->SetActive(forSale);
    shieldSellerText->SetText(Locale::GetString(forSale ? "shield-seller-text" : "no-need-shield"));
    currentNbShieldText->SetText(std::to_string(Hero().maxArmor));
    nextNbShieldText->SetText(std::to_string(Hero().maxArmor + 1));
    metalShardsPriceText->SetText(std::to_string(GetImproveShieldPrice()));
}

void StartingRoomController::ImproveShield()
{
    PlayerController& hero = Hero();
    const int price = GetImproveShieldPrice();
    // When both conditions fail the hero, the lack of metal is the one reported.
    if (hero.metalShard < price || hero.maxArmor >= MOST_ARMOR_FOR_SALE) {
        Refuse(*gameManager, Voice::man, *shieldSellerText,
               hero.metalShard < price ? "not-enought-metal" : "no-need-shield");
        return;
    }
    Audio().tilesMatch->Play();
    CurrentGameData& run = Saved().currentGameData;
    run.maxArmor = ++hero.maxArmor;
    // The new point of armour comes filled, so current armour rises together with the maximum.
    run.armor = ++hero.armor;
    run.metalShard = hero.metalShard -= price;
    hero.CheckArmorAchievements();
    Saved().SaveCurrentGame();
    SetupShieldSellerDialog();
}

void StartingRoomController::SpeakToHealer()
{
    if (!Greet(Voice::woman, Hero().health < Hero().maxHealth))
        return;
    healerText->SetText(Locale::GetString("healer-dialog"));
    healerPriceText->SetText(std::to_string(GetHealerPrice()));
    healerDialog->Open();
}

int StartingRoomController::GetHealerPrice() const
{
    // The village first appears at dungeon index 1, where healing costs 20 herbs; at index 4 it
    // costs 29.
    return 17 + 3 * gameManager->dungeonManager->currentDungeonIndex;
}

Task StartingRoomController::Heal()
{
    // Heal waits during the interlude, and a second call in that time must not start another
    // treatment.
    if (healing)
        co_return;
    // Lives in the coroutine, so the flag is released on the refusal path as well as after the
    // interlude.
    const ScopedFlag busy(healing);
    const int price = GetHealerPrice();
    if (Hero().herbs < price) {
        Refuse(*gameManager, Voice::woman, *healerText, "not-enought-herbs");
        co_return;
    }
    const Interlude treatment{
        .begin =
            [this] {
                Audio().armorRepair->Play();
                CloseDialogs();
            },
        .finish =
            [this, price] {
                CurrentGameData& run = Saved().currentGameData;
                // The herbs are taken only now, at the price captured when the treatment began.
                // The floor of 0 keeps the count from going negative if herbs were lost in
                // between.
                run.herbs = Hero().herbs = std::max(Hero().herbs - price, 0);
                run.health = Hero().health = Hero().maxHealth;
                Saved().SaveCurrentGame();
            },
    };
    co_await PlayInterlude(gameManager, treatment);
}

void StartingRoomController::SpeakToTrainer()
{
    // One slot below the top level is enough for the trainer to have something to offer.
    if (!Greet(Voice::man, std::ranges::min(Hero().powerSlotLevels) < MAX_SLOT_LEVEL))
        return;
    trainerText->SetText(Locale::GetString("trainer-text"));
    SetupTrainerDialog();
    trainerDialog->Open();
}

void StartingRoomController::SetupTrainerDialog()
{
    const PowersListController& hud = *FindFirst<PowersListController>();
    for (int slot = 0; slot < Constants::POWER_SLOT_COUNT; ++slot) {
        const bool usable = slot < Saved().skillsData.UsablePowerSlots();
        const int level = Hero().powerSlotLevels[slot];
        const int rank = hud.RankOf(level);
        hud.ShowSlot(slot, *trainerPowerIcons[slot], *trainerPowerSlots[slot]);

        Text& effect = *trainerImproveEffects[slot];
        effect.SetActive(usable);
        // A rank of 2 shows +30% in the third colour.
        effect.SetText(fmt::format("+{}%", rank * PERCENT_PER_SLOT_LEVEL));
        effect.color = Utils::ColorHex(SLOT_LEVEL_COLORS.at(rank));

        Text& price = *trainerImprovePrices[slot];
        price.SetText(std::to_string(GetImproveSlotPrice(level)));
        // The price sits inside its button, so hiding the button for a locked or fully trained
        // slot hides the price too.
        price.Owner().GetInParents<Button>()->SetActive(usable && level < MAX_SLOT_LEVEL);
    }
}

void StartingRoomController::ImprovePowerSlot(int index)
{
    auto& levels = Hero().powerSlotLevels;
    // The checked access rejects a bad index before any fish is spent. A slot at level 2 costs 26
    // fish to raise.
    const int price = GetImproveSlotPrice(levels.at(index));
    if (Hero().fish < price) {
        Refuse(*gameManager, Voice::man, *trainerText, "not-enought-fishes");
        return;
    }
    Hero().fish -= price;
    ++levels[index];
    // Counted after the increase, so the slot just trained is included.
    const auto maxed = std::ranges::count_if(levels, [](int level) { return level >= MAX_SLOT_LEVEL; });
    // There are achievements for one, three and five slots at the top level, but not for two or
    // four.
    if (maxed == 1 || maxed == 3 || maxed == 5)
        gameManager->TriggerAchievement(fmt::format("levelMax{}Slot", maxed));

    // Refreshes level, colour and next price, and removes the button if the slot has just reached
    // the top.
    SetupTrainerDialog();
    Audio().tilesMatch->Play();
    Pulse(*trainerPowerSlots[index]->Owner().Parent());
    Saved().currentGameData.powerSlotLevels.assign(levels.begin(), levels.end());
    Saved().currentGameData.fish = Hero().fish;
    Saved().SaveCurrentGame();
}

} // namespace qv
