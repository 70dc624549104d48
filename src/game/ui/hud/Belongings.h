#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

namespace qv {

class Image;

/// The five power slots: each with its power on a background that tells its level, or with a lock.
class PowersListController : public GameComponent {
public:
    std::vector<Handle<Image>> powers;
    std::vector<Handle<Image>> slots;
    std::vector<Sprite> slotsLevelBG;

    /// The entry of `slotsLevelBG` for a slot level.
    int RankOf(int slotLevel) const;
    /// Makes an icon and its background show one of the hero's slots.
    void ShowSlot(int slot, Image& icon, Image& background) const;

private:
    void Update() override;
};

/// The passive items that the hero has taken; the newest ones when there are more than it has places.
class PassiveItemsListController : public GameComponent {
public:
    std::vector<Handle<Image>> slots;

private:
    void Update() override;
};

} // namespace qv
