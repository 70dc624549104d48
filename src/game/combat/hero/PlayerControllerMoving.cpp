/*
 * Walks the hero through a room and points the aim controls at the pointer. Leaving a room means
 * toggling the door, choosing waypoints by room type, walking them leg by leg and then waiting,
 * hidden, at the home place. The drag methods do nothing while user input is disabled.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomTypes.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/DevilWheelRoomController.h"

namespace qv {
namespace {

constexpr Vec2 AROUND_THE_MIDDLE{-1.3f, 1};

Vec2 PointerInWorld()
{
    return Camera::Main().ScreenToWorld(Input::Current().PointerPosition());
}

} // namespace

void PlayerController::SetWalking(bool walking)
{
    animator->SetBool("isWalking", walking);
    if (walking)
        Audio().PlayFootStep(AudioManager::WALKING_STEP_DELAY,
                             AudioManager::GetRoomStepTypeFromBiome(gameManager->dungeonManager->currentDungeon.biome));
    else
        Audio().StopFootStep();
}

Task PlayerController::WalkTo(Vec2 target)
{
    // A distance of 14 at speed 7 takes 2 seconds. The move and the wait both use this value, so
    // the task ends about when the hero arrives. The speed must be above zero.
    const float seconds = glm::distance(Owner().position, target) / walkSpeed;
    Tween::Cancel(*this);
    Tween::Move(*this, target, seconds);
    co_await Delay(Milliseconds(static_cast<int>(seconds * 1000)));
}

std::vector<Vec2> PlayerController::WaypointsOut(int roomType) const
{
    // These are only the points on the way; WalkToTheDoor adds the door itself. An empty list
    // therefore means a straight walk to the door.
    switch (roomType) {
    case RoomTypes::FIRECAMP:
    case RoomTypes::NOTHING: return {AROUND_THE_MIDDLE};
    case RoomTypes::BLACKSMITH: return {{-2.5f, 1}};
    case RoomTypes::SHOP:
    case RoomTypes::TRADER: return {{-2.25f, -0.2f}, {-2, 1.6f}};
    case RoomTypes::POWERS_SELLER: return {{-0.7f, 2.5f}};
    case RoomTypes::FISHING: return {{2.3f, -1.5f}, {2.3f, 2.3f}};
    case RoomTypes::DEVIL_WHEEL:
        if (gameManager->roomsManager->devilWheelRoom->seller->IsActive())
            return {{2.25f, -0.2f}, {2, 1.6f}};
        return {};
    default:
        // A single pickup at exactly x = 0 is enough for the detour; pickups elsewhere leave the
        // way straight.
        for (const ItemPickupController* pickup : FindAll<ItemPickupController>())
            if (pickup->Owner().position.x == 0)
                return {AROUND_THE_MIDDLE};
        return {};
    }
}

Task PlayerController::WalkToTheDoor(Handle<DoorController> door, int roomType)
{
    door->ToggleDoor();
    std::vector<Vec2> path = WaypointsOut(roomType);
    path.push_back(door->Owner().position);

    SetWalking(true);
    for (const Vec2 target : path)
        co_await WalkTo(target);
    SetWalking(false);

    // WalkTo cuts its wait to whole milliseconds, so the last move may not be quite finished. Left
    // running, it could pull the hero away from HOME again.
    Tween::Cancel(*this);
    gfx->enabled = false;
    Owner().position = HOME;
}

void PlayerController::PointAt(Object& control, Vec2 worldPoint) const
{
    // The angle is measured from the x axis, but the control points upwards when unrotated. A
    // point straight above the hero gives 90 - 90 = 0.
    control.rotation = DegreesOf(worldPoint - WorldPosition()) - 90;
}

void PlayerController::DragConeAttack()
{
    if (gameManager->userInputEnable)
        PointAt(*gameManager->coneAttackControl, PointerInWorld());
}

void PlayerController::DragLineAttack()
{
    if (gameManager->userInputEnable)
        PointAt(*gameManager->lineAttackControl, PointerInWorld());
}

void PlayerController::DragZoneAttack()
{
    if (gameManager->userInputEnable)
        gameManager->zoneAttackControl->SetWorldPosition(PointerInWorld());
}

} // namespace qv
