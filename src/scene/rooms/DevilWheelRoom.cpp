/*
 * Builds the room with the wheel and its seller, and the dialog where a spin is paid for with
 * life. The controller is made first, since the pieces are then handed to its fields and the
 * callbacks refer to it. Taps on the wheel, the seller and the spin button all lead back to that
 * controller.
 */
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/DevilWheelRoomController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/common/LocalizedText.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Props.h"

namespace qv {

void BuildDevilWheelRoom(const Stage& stage)
{
    auto& room = stage.roomContainer.AddChild("devilWheelRoom").Add<DevilWheelRoomController>();
    stage.game.roomsManager->devilWheelRoom = room;
    const auto speak = [&room] { room.OnSellerTapped(); };
    for (const float side : {-1.0f, 1.0f})
        AddProp(room.Owner(), "torch", "props/torch", {side * 3.3f, -0.6f});

    // Stand, wheel and pointer hang on one hub and move together. The wheel is also handed over
    // alone, so it can turn under a pointer that stays still.
    Object& hub = room.Owner().AddChild("wheelContainer", {-1.5f, 1.6f});
    hub.footLevel = -2.3f;
    room.wheelContainer = hub;
    AddSprite(hub, "stand", "props/wheelStand", {0, -1.1f}, SortingOrders::FIGURE);
    SpriteRenderer& wheel = AddSprite(hub, "wheel", "props/wheel", {0, 0}, SortingOrders::FIGURE);
    MakeTappable(wheel, speak);
    room.wheel = wheel.Owner();
    AddSprite(hub, "pointer", "props/wheelPointer", {0, 1.55f}, SortingOrders::FIGURE);

    SpriteRenderer& seller = AddCharacter(room.Owner(), "seller", "characters/devil", {0.9f, 0.3f});
    MakeTappable(seller, speak);
    AddTapHint(seller.Owner(), {0, 1.3f}, [&game = stage.game] { return !game.blockingPanelOpen; });
    room.seller = seller.Owner();
    room.smoke = AddSmoke(room.Owner(), {-0.6f, 0.9f});
    room.adGuy = AddRoomOffer(room.Owner(), {-2.5f, -2.6f});

    const RoomDialog dialog =
        AddRoomDialog(stage, "wheelDialog", "characters/devil", 140, [&room] { room.CloseDialog(); });
    room.dialog = dialog.slider;
    dialog.speech.Owner().Add<LocalizedText>("devil-wheel-text");
    // The label starts empty and is kept by the controller, which can then write on it.
    room.spinButtonText = LabelOf(AddButton(dialog.body, "spinButton", {{0, 0}, {800, 136}},
                                            {"", ButtonColor::gold, "ui/heart"}, [&room] { room.PayLifePrice(); }));
}

} // namespace qv
