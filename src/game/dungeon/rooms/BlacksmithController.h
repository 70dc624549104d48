#pragma once

#include "engine/async/Task.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class SlidingPanel;
class Text;

/// A smith who repairs armour for gold, one point at a time or as many as the hero can pay for.
class BlacksmithController : public GameComponent, public TapHandler {
public:
    Handle<SlidingPanel> dialog;
    Handle<Text> dialogText;
    Handle<Text> repairButtonText;
    Handle<Text> repairAllButtonText;

    void OpenDialog();
    void CloseDialog();
    void ClickOnRepairArmor(bool all) { RepairArmor(all); }
    Task RepairArmor(bool all);

private:
    static constexpr int nbArmorRepaired = 1;
    static constexpr int basePrice = 3;

    void OnTap() override;
    void PrepareOffers(int missing);

    int priceForAll = 0;
    bool repairing = false;
};

} // namespace qv
