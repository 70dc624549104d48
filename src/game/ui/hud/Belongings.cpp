/*
 * Fills the hero's power slots and passive item places with sprites on each Update. The power list
 * takes the lock from the save and the rest from the hero. Icons and backgrounds are parallel
 * lists, so they must be in the same slot order.
 */
#include "game/ui/hud/Belongings.h"

#include "engine/core/Lists.h"
#include "engine/draw/Image.h"
#include "game/abilities/PassiveItem.h"
#include "game/abilities/Power.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/save/Save.h"

namespace qv {

int PowersListController::RankOf(int slotLevel) const
{
    // Levels 0 and 1 both give entry 0, and levels past the last background keep the last one.
    return std::clamp(slotLevel, 1, Count(slotsLevelBG)) - 1;
}

void PowersListController::ShowSlot(int slot, Image& icon, Image& background) const
{
    const bool usable = slot < Saved().skillsData.UsablePowerSlots();
    const Power* power = Hero().equipedPowers[slot];
    icon.sprite = !usable ? gameManager->ressources->gridPowerLock : power ? power->sprite : Sprite();
    // An open slot without a power has an empty sprite, so its icon is hidden.
    icon.SetActive(static_cast<bool>(icon.sprite));
    background.sprite = slotsLevelBG[usable ? RankOf(Hero().powerSlotLevels[slot]) : 0];
    background.color = usable ? WHITE : Color{0.4f, 0.36f, 0.5f, 1};
}

void PowersListController::Update()
{
    for (int slot = 0; slot < Count(slots); ++slot)
        ShowSlot(slot, *powers[slot], *slots[slot]);
}

void PassiveItemsListController::Update()
{
    const auto& items = Hero().passiveItemsTaken;
    // With 12 items and 10 places this is 2, so items 2 to 11 show.
    const int first = std::max(Count(items) - Count(slots), 0);
    for (int i = 0; i < Count(slots); ++i) {
        slots[i]->SetActive(first + i < Count(items));
        if (first + i < Count(items))
            slots[i]->sprite = items[first + i]->sprite;
    }
}

} // namespace qv
