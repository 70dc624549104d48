#pragma once

#include "engine/async/Task.h"
#include "game/core/GameComponent.h"

namespace qv {

class RoomOffer;
class SlidingPanel;
class SpriteRenderer;
class Text;

/// The wheel of fortune, paid for with health. It stays for another try as long as it pays nothing.
class DevilWheelRoomController : public GameComponent {
public:
    enum class Prize { nothing, gold, fish, herbs, metal, item };

    Handle<SlidingPanel> dialog;
    Handle<Text> spinButtonText;
    Handle<Object> wheel;
    Handle<Object> wheelContainer;
    Handle<Object> seller;
    Handle<SpriteRenderer> smoke;
    Handle<RoomOffer> adGuy;

    void Init();
    /// In health.
    int GetPrice() const;
    void OnSellerTapped();
    void OpenDialog();
    void CloseDialog();
    Task PayLifePrice();
    void SetupAdDialog();
    Task FreeWheelSpin();

private:
    void Update() override;
    Task SpinWheel();
    Task Turn(int restingAngle);
    Task Vanish();
    Task PayOut(Prize prize);

    bool wheelSpinning = false;
};

} // namespace qv
