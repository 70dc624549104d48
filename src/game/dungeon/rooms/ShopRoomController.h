#pragma once

#include "game/dungeon/rooms/common/Merchant.h"

namespace qv {

class LifePotionController;
struct PassiveItem;

/// The shop sells two or three passive items and a life potion.
class ShopRoomController : public Merchant {
public:
    ShopRoomController() : Merchant({"hello-sir", "have-a-look", "authentic", "good-quality", "take-yout-time"}) {}

    Handle<Object> emptyTable;
    Handle<LifePotionController> lifePotion;

    void Init() override;
    int GenMarketPrice() const;
    int ComputeItemPrice(const PassiveItem& item) const;
    void SetupAdDialog();
    void RerollItems();
};

} // namespace qv
