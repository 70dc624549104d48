#pragma once

#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Handlers.h"
#include "game/core/GameComponent.h"

namespace qv {

class SpriteRenderer;
class Text;
struct PassiveItem;
struct Power;

enum class ItemPickupType { POWER, ITEM };

/// A power or passive item that floats over a rock when it is free and over a table when it is for sale.
/// A tap shows it in the item panel, from where it is taken.
class ItemPickupController : public GameComponent, public TapHandler {
public:
    static constexpr int FREE = -1;

    /// Puts a pickup into the room and marks what it offers as seen in this run.
    static ItemPickupController& Offer(GameManager& gameManager, const Power& offered, Vec2 at, int price = FREE,
                                       bool tableRed = true);
    static ItemPickupController& Offer(GameManager& gameManager, const PassiveItem& offered, Vec2 at, int price = FREE,
                                       bool tableRed = true);

    Sprite rockSprite, tableSprite, tableRedSprite;
    Handle<Text> priceText;
    Handle<SpriteRenderer> itemSprite;
    Handle<SpriteRenderer> baseSprite;

    int price = FREE;
    /// Only the one that matches `itemType` is set.
    const Power* power = nullptr;
    const PassiveItem* item = nullptr;
    ItemPickupType itemType = ItemPickupType::POWER;
    bool itemTaken = false;

    void Init(const Power& _power, int _price, bool tableRed);
    void Init(const PassiveItem& _item, int _price, bool tableRed);
    void InitTable(int _price, bool tableRed);
    Task Equip();

private:
    void Start() override;
    void OnTap() override;
    void GiveItem();
};

} // namespace qv
