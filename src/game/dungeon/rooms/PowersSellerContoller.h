/*
 * Declares the merchant whose stock is one or two powers, with a price and a reroll of their own.
 */
#pragma once

#include "game/dungeon/rooms/common/Merchant.h"

namespace qv {

struct Power;

/// The powers seller sells one or two powers.
class PowersSellerContoller : public Merchant {
public:
    PowersSellerContoller()
        : Merchant({"hello-sir", "have-a-look", "friendly-price", "very-powerfull", "dont-touch-golds"})
    {
    }

    void Init() override;
    int GenMarketPrice() const;
    int ComputePrice(const Power& power) const;
    void SetupAdDialog();
    void RerollPowers();

private:
    // Writes to stored only when it is negative, and then offers the power it indexes.
    void Display(const Power* drawn, int& stored, float height);
};

} // namespace qv
