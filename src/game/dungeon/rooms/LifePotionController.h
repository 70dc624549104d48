/*
 * Declares a potion that can be drunk once after each Init, which sets its price and strength.
 */
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class SlidingPanel;
class SpriteRenderer;
class Text;

/// The shop's healing potion, with its own small dialog.
class LifePotionController : public GameComponent, public TapHandler {
public:
    Sprite potionFull, potionEmpty;
    Handle<SlidingPanel> dialog;
    Handle<Text> dialogText;
    Handle<Text> buyButtonText;

    int price = 10;
    int amountOfLife = 10;
    // Set by Drink and cleared by Init; while true, the dialog does not open.
    bool used = false;

    void Init(int _price, int _amountOfLife);
    void OpenDialog();
    void CloseDialog();
    void ClickOnBuy() { Drink(); }
    void Drink();

private:
    void OnTap() override;

    // Found on the owner by Init, before which Drink must not run.
    Handle<SpriteRenderer> potionSprite;
};

} // namespace qv
