#pragma once

#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"
#include "game/dungeon/rooms/common/Chatter.h"

namespace qv {

class ItemPickupController;
class RoomOffer;

/// What the shop and the powers seller share: wares priced from a market price, chatter, and the side
/// character who offers to change the wares.
class Merchant : public GameComponent, public TapHandler {
public:
    Handle<RoomOffer> adGuy;

    /// Lays the wares out. They and their prices are stored, so a continued run finds the same.
    virtual void Init() = 0;
    void SpeakToSeller();
    static int PriceOf(float dropWeight, int market);

protected:
    explicit Merchant(std::vector<std::string> dialogs) : chatter(std::move(dialogs)) {}

    /// The stored price when there is one, else a base price that grows by a share with every dungeon.
    int MarketPriceFrom(int stored, float basePrice, float growth) const;
    void BeginVisit();
    /// Replaces the wares, once the stored ones have been forgotten.
    void Reroll();

    std::vector<Handle<ItemPickupController>> itemPickups;
    int marketPrice = 0;

private:
    void OnTap() override;

    Chatter chatter;
};

} // namespace qv
