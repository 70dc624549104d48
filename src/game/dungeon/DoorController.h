#pragma once

#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class SpriteRenderer;

/// A door in the top wall. It wears the frame of the biome, shows what lies behind it and what entering
/// costs, and hands a tap to the rooms manager.
class DoorController : public GameComponent, public TapHandler {
public:
    /// The local height of every door in its room.
    static constexpr float HEIGHT = 4.37f;

    // The frames
    Handle<Object> defaultLook, greenLandsLook, snowLook, desertLook, swampLook, volcanoLook;
    Sprite doorOpen, doorClose;
    Sprite iconCombat, iconFirecamp, iconBlacksmith, iconShop, iconTreasure, iconPowerSeller, iconBoss, iconMystery,
        iconDevilWheel, iconMining, iconSkip, iconHerbs, iconFishing, iconTrader;
    Handle<SpriteRenderer> doorSpriteRenderer;
    Handle<SpriteRenderer> iconSpriteRenderer;
    Handle<Object> goldPrice;

    int nextRoomType = 0;
    int biome = 0;
    /// In gold; 0 is free.
    int priceToEnter = 0;

    void Init(int _nextRoomType, int _biome, int _priceToEnter);
    void ToggleDoor();
    void CantPayPriceAnim();
    Task PayPriceAnim();

private:
    void OnTap() override;
    Sprite IconOfRoom() const;
    Handle<Object> FrameOfBiome() const;
};

} // namespace qv
