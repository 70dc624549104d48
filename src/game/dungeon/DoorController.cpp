/*
 * Dresses a door for the room behind it and passes taps on to the rooms manager. Init stores the
 * room type, biome and price first, because the icon, the price tag and the frame are all derived
 * from those fields. The two price animations move the same tag, so each cancels what is still
 * running on it before it starts.
 */
#include "game/dungeon/DoorController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "game/dungeon/Biomes.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {

void DoorController::Init(int _nextRoomType, int _biome, int _priceToEnter)
{
    nextRoomType = _nextRoomType;
    biome = _biome;
    priceToEnter = _priceToEnter;

    iconSpriteRenderer->sprite = IconOfRoom();
    iconSpriteRenderer->SetActive(nextRoomType != RoomTypes::EXIT);
    goldPrice->SetActive(priceToEnter > 0);
    goldPrice->GetInChildren<Text>()->SetText(std::to_string(priceToEnter));
    // Switches on the frame that matches and the others off, so a door can be set up again for
    // another biome.
    for (const auto& frame : {defaultLook, greenLandsLook, snowLook, desertLook, swampLook, volcanoLook})
        frame->SetActive(frame == FrameOfBiome());
}

Sprite DoorController::IconOfRoom() const
{
    switch (nextRoomType) {
    case RoomTypes::COMBAT: return iconCombat;
    case RoomTypes::FIRECAMP: return iconFirecamp;
    case RoomTypes::BLACKSMITH: return iconBlacksmith;
    case RoomTypes::SHOP: return iconShop;
    case RoomTypes::TREASURE: return iconTreasure;
    case RoomTypes::POWERS_SELLER: return iconPowerSeller;
    case RoomTypes::BOSS: return iconBoss;
    case RoomTypes::MYSTERY: return iconMystery;
    case RoomTypes::DEVIL_WHEEL: return iconDevilWheel;
    case RoomTypes::MINING: return iconMining;
    case RoomTypes::SKIP: return iconSkip;
    case RoomTypes::HERBS: return iconHerbs;
    case RoomTypes::FISHING: return iconFishing;
    case RoomTypes::TRADER: return iconTrader;
    // A type without an icon of its own, such as EXIT, leaves the sprite as it is; Init hides the
    // icon for EXIT.
    default: return iconSpriteRenderer->sprite;
    }
}

Handle<Object> DoorController::FrameOfBiome() const
{
    switch (biome) {
    case Biomes::GREENLANDS: return greenLandsLook;
    case Biomes::SNOW:
    case Biomes::SNOW_MOUNTAIN:
    case Biomes::SNOW_VILLAGE: return snowLook;
    case Biomes::SWAMP: return swampLook;
    case Biomes::DESERT:
    case Biomes::DESERT_MOUNTAIN: return desertLook;
    case Biomes::VOLCANO: return volcanoLook;
    // The interior biomes have no case above and so get this frame.
    default: return defaultLook;
    }
}

void DoorController::OnTap()
{
    if (TapReachesRoom(*gameManager))
        gameManager->roomsManager->EnterDoor(*this);
}

void DoorController::ToggleDoor()
{
    doorSpriteRenderer->sprite = doorSpriteRenderer->sprite == doorOpen ? doorClose : doorOpen;
}

void DoorController::CantPayPriceAnim()
{
    Tween::Cancel(goldPrice);
    // A cancelled shake can leave the tag tilted, so it is set straight before the next one: 0.05
    // s to 20, then 0.05 s back.
    goldPrice->rotation = 0;
    Tween::Rotate(goldPrice, 20, 0.05f).OnComplete([this] { Tween::Rotate(goldPrice, 0, 0.05f); });
}

Task DoorController::PayPriceAnim()
{
    Tween::Cancel(goldPrice);
    Tween::Scale(goldPrice, 3, 0.5f);
    Tween::Fade(goldPrice, 0, 0.5f);
    // As long as the two tweens of 0.5 s, so that the tag has grown and faded before it is reset.
    co_await Delay(500ms);

    Tween::Cancel(goldPrice);
    goldPrice->SetActive(false);
    // Undoes the fade and the growth while the tag is hidden, so that a later Init can show it at
    // normal size.
    goldPrice->alpha = 1;
    goldPrice->scale = Vec2(1);
}

} // namespace qv
