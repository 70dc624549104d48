#pragma once

#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

#include <array>

namespace qv {

class Animator;
class RoomOffer;
class SpriteRenderer;

/// Fishing, once per visit: on each of three bars the player stops a moving cursor, and the number of hits
/// decides the catch.
class FishingRoomController : public GameComponent {
public:
    static constexpr int BAR_COUNT = 3;

    Handle<Animator> animator;
    Handle<Object> fishingCane, fishingLine, fishingFloat;
    Handle<Object> fishingBarContainer;
    /// The target zone and the cursor, each with a box collider.
    Handle<Object> fishingBarZone, fishingBarBar;
    std::array<Handle<SpriteRenderer>, BAR_COUNT> results;
    Sprite successSprite, failSprite;
    Handle<RoomOffer> adGuy;

    void Init();
    Task StartFishing();
    void ClickOnFishingBar();
    void SetupFishingBar(int difficulty, int placement);
    void SetupAdDialog();
    void ImproveFishing();
    bool HasFished() const { return fishingDone; }

private:
    void Update() override;
    void ShowTackle(bool shown);
    void ShowResult(bool hit);
    Task LandCatch();
    int DrawCatch() const;

    bool fishingDone = false;
    bool fishingBarActive = false;
    bool fishingImproved = false;
    float fishingBarSpeed = 4;
    int currentDifficulty = 0;
    int nbSucceed = 0;
};

} // namespace qv
