#pragma once

#include "game/core/GameComponent.h"
#include "game/services/RewardedAdsManager.h"

namespace qv {

class SpriteRenderer;

/// The side character of a room, who makes one offer a visit through the shared offer dialog. He shows
/// himself only to a player who has died before.
class RoomOffer : public GameComponent {
public:
    Handle<Object> guy;
    Handle<SpriteRenderer> smoke;

    /// Starts a visit: shows him if he is to be seen and arms the dialog with his offer.
    void SetupAdDialog(AdType adType, std::string_view textKey, std::function<void()> reward);
    void ClickOnAdGuy();
    void CloseAdDialog();

    /// Steps out of a puff of smoke, for a room that hid him after the set-up.
    void Appear();
    /// Spends the offer as accepted: a bang, and he is gone.
    void Grant();
    /// He leaves, if he is there and his offer still stands.
    void Withdraw();

    bool MayAppear() const;
    bool IsUsed() const { return adUsed; }

private:
    void Vanish();

    bool adUsed = false;
};

} // namespace qv
