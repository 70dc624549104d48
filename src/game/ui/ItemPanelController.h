#pragma once

#include "game/dungeon/loot/ItemPickupController.h"

namespace qv {

class Button;
class Image;
class SlidingPanel;
struct AbilityTexts;

/// The details of one power or passive item during a run, with the action that fits: take or buy it, or
/// move or remove a power that the hero carries.
class ItemPanelController : public GameComponent {
public:
    Handle<SlidingPanel> slider;
    Handle<Object> itemEquipedScreen;
    Handle<Image> itemIcon;
    Handle<Text> itemTypeText, itemNameText, itemDescriptionText;
    Handle<Image> popupBorder;
    Handle<Button> itemActionButton;
    Handle<Object> specialButtons;
    Handle<Button> removeButton;

    /// The pickup that the action button takes.
    Handle<ItemPickupController> currentItemPickupInPanel;

    void DisplayPower(const Power& power, int price = ItemPickupController::FREE);
    void DisplayPassiveItem(const PassiveItem& passiveItem, int price = ItemPickupController::FREE);
    void Open();
    void Close();
    /// Closes the panel if it still shows that pickup.
    void CloseAfterTaking(const ItemPickupController& pickup);
    void EquipPowerButton();
    void RemovePower();
    void MovePower();

private:
    void Display(const AbilityTexts& texts, Sprite sprite, float dropWeight);
    void SetupActionButton(ItemPickupType itemType, int price, bool equiped);
    std::string ActionLabel(ItemPickupType itemType, int price) const;

    const Power* currentPowerDisplayed = nullptr;
};

} // namespace qv
