#pragma once

#include "engine/core/Color.h"
#include "game/core/GameComponent.h"

namespace qv {

class Image;
class Text;

/// Scales the fill of a health bar to the share that is left, ignoring changes too small to see.
void ShowHealthShare(Object& fill, float health, float maxHealth);

class HealthBarController : public GameComponent {
public:
    Handle<Object> healthBarGUISprite;
    Handle<Text> healthUIText;

private:
    void Update() override;
};

/// A row of shields, faded where the armour is spent. Armour beyond the row is shown as a number.
class ArmorBarController : public GameComponent {
public:
    Handle<Object> container;
    std::vector<Handle<Image>> shields;
    Handle<Text> armorExceedText;
    Color fadeoutColor{1, 1, 1, 0.3f};

private:
    void Update() override;
};

} // namespace qv
