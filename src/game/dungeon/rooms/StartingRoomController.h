#pragma once

#include "engine/async/Task.h"
#include "game/core/Constants.h"
#include "game/core/GameComponent.h"
#include "game/dungeon/rooms/common/Speech.h"

#include <array>

namespace qv {

class Image;
class SlidingPanel;

/// The first room of a dungeon. In the first dungeon it holds the gifts of the skill tree; later it is a
/// village, where metal buys armour, herbs buy health and fish buy levels for the power slots.
class StartingRoomController : public GameComponent {
public:
    template <class T> using PerSlot = std::array<Handle<T>, Constants::POWER_SLOT_COUNT>;

    Handle<Text> tutoText;
    Handle<Object> village;

    Handle<SlidingPanel> shieldSellerDialog;
    Handle<Object> shieldSellerPriceBox;
    Handle<Text> shieldSellerText, currentNbShieldText, nextNbShieldText, metalShardsPriceText;

    Handle<SlidingPanel> healerDialog;
    Handle<Text> healerText, healerPriceText;

    Handle<SlidingPanel> trainerDialog;
    Handle<Text> trainerText;
    PerSlot<Image> trainerPowerSlots, trainerPowerIcons;
    /// Each price lies inside the button that pays it.
    PerSlot<Text> trainerImprovePrices, trainerImproveEffects;

    void Init();
    void SetupFirstStartingRoom();
    void CloseDialogs();

    void SpeakToShieldSeller();
    int GetImproveShieldPrice() const;
    void ImproveShield();

    void SpeakToHealer();
    int GetHealerPrice() const;
    Task Heal();

    void SpeakToTrainer();
    static int GetImproveSlotPrice(int slotLevel) { return 13 * slotLevel; }
    void ImprovePowerSlot(int index);

private:
    /// Answers a tap on a villager. True when the villager's dialog is to open.
    bool Greet(Voice voice, bool hasSomethingToOffer);
    void SetupShieldSellerDialog();
    void SetupTrainerDialog();

    bool healing = false;
};

} // namespace qv
