/*
 * Builds the first room: a tutorial text with a hint at the door, a village with three people to
 * talk to, and a dialog for each of them. A tap on a villager calls the controller, and the
 * buttons in the dialogs call it again for the purchase. The texts, icons and boxes that change
 * are handed to the controller's fields, so it can fill them without searching the scene. All
 * three dialogs close through the same call.
 */
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/StartingRoomController.h"
#include "game/ui/common/LocalizedText.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Gauges.h"
#include "scene/kit/Props.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr RegionalPictures LEFT_HOUSE{"props/villageHouse1", "props/villageHouse1Snow", "props/villageHouse1Swamp",
                                      "props/villageHouse1Desert", "props/villageHouse1Volcano"};
constexpr RegionalPictures RIGHT_HOUSE{"props/villageHouse2", "props/villageHouse2Snow", "props/villageHouse2Swamp",
                                       "props/villageHouse2Desert", "props/villageHouse2Volcano"};

// The name is also the picture: trainer is drawn from characters/trainer, so a new villager needs
// a picture of the same name. The wanted item sits at -0.35 and the tap hint at 0.3, so that they
// stand side by side.
void AddVillager(Object& village, const std::string& name, Vec2 at, std::string_view wants, std::function<void()> onTap)
{
    SpriteRenderer& villager = AddCharacter(village, name, "characters/" + name, at);
    MakeTappable(villager, std::move(onTap));
    AddTapHint(villager.Owner(), {0.3f, 1.3f});
    AddSprite(villager.Owner(), "wants", wants, {-0.35f, 1.35f}, SortingOrders::OVERLAY).Owner().scale = Vec2(0.6f);
}

void AddVillage(const GameManager& game, StartingRoomController& room)
{
    // People, houses and props share one parent that the controller holds, so they can be shown or
    // hidden together, apart from the tutorial text.
    Object& village = room.Owner().AddChild("village");
    room.village = village;
    AddRegionalProp(village, game, "house", LEFT_HOUSE, {-2.55f, 2.9f});
    AddRegionalProp(village, game, "house", RIGHT_HOUSE, {2.55f, 2.9f});
    AddProp(village, "rack", "props/shieldRack", {-3.2f, 0.6f});
    AddProp(village, "dummy", "props/trainingDummy", {3.3f, 0.4f});
    AddProp(village, "cauldron", "props/cauldron", {-3.2f, -2.9f});
    AddRegionalProp(village, game, "signpost", SIGNPOST, {2.6f, -2.7f});

    // The icon over a head is the currency of that villager's dialog: metal for shields, fish for
    // power slots, herbs for healing. Change both together.
    AddVillager(village, "shieldSeller", {-1.7f, 0}, "ui/metal", [&room] { room.SpeakToShieldSeller(); });
    AddVillager(village, "trainer", {1.85f, 0}, "ui/fish", [&room] { room.SpeakToTrainer(); });
    AddVillager(village, "healer", {-2.05f, -2.75f}, "ui/herb", [&room] { room.SpeakToHealer(); });
}

void AddShieldSellerDialog(const Stage& stage, StartingRoomController& room)
{
    const RoomDialog dialog =
        AddRoomDialog(stage, "shieldSellerDialog", "characters/shieldSeller", 290, [&room] { room.CloseDialogs(); });
    room.shieldSellerDialog = dialog.slider;
    room.shieldSellerText = dialog.speech;

    // The shield counts, the arrow and the button hang in one box, so the offer can be hidden as a
    // whole while the speech stays.
    Object& offer = AddBox(dialog.body, "shieldSellerPriceBox");
    room.shieldSellerPriceBox = offer;
    room.currentNbShieldText = AddAmount(offer, "current", "ui/armor", {{-190, 90}, {210, 96}});
    AddImage(offer, "arrow", "ui/arrowRight", {{0, 90}, {80, 80}});
    room.nextNbShieldText = AddAmount(offer, "next", "ui/armor", {{190, 90}, {210, 96}});
    room.nextNbShieldText->color = Palette::GREEN;
    room.metalShardsPriceText = AddPriceButton(offer, "improveShieldButton", {0, -72}, "improve", "ui/metal",
                                               [&room] { room.ImproveShield(); });
}

void AddHealerDialog(const Stage& stage, StartingRoomController& room)
{
    const RoomDialog dialog =
        AddRoomDialog(stage, "healerDialog", "characters/healer", 140, [&room] { room.CloseDialogs(); });
    room.healerDialog = dialog.slider;
    room.healerText = dialog.speech;
    room.healerPriceText =
        AddPriceButton(dialog.body, "healButton", {0, 0}, "heal", "ui/herb", [&room] { room.Heal(); });
}

void AddTrainerDialog(const Stage& stage, StartingRoomController& room)
{
    const RoomDialog dialog =
        AddRoomDialog(stage, "trainerDialog", "characters/trainer", 350, [&room] { room.CloseDialogs(); });
    room.trainerDialog = dialog.slider;
    room.trainerText = dialog.speech;
    for (int slot = 0; slot < Constants::POWER_SLOT_COUNT; ++slot) {
        // Slot 2 stands in the middle: slots 0, 2 and 4 are at -364, 0 and 364. A step of 182
        // leaves 6 units between wells 176 wide.
        const float x = (slot - 2) * 182.0f;
        AddImage(dialog.body, "well", "ui/panelInset", {{x, 70}, {176, 244}});
        Object& holder = AddBox(dialog.body, "slot", {{x, 100}, {150, 150}});
        room.trainerPowerSlots[slot] = AddIcon(holder, "background", Box::Fill());
        room.trainerPowerIcons[slot] = AddIcon(holder, "icon", Box::Fill(Vec2(14)));
        room.trainerImproveEffects[slot] = AddLabel(dialog.body, "effect", {{x, -10}, {160, 60}});
        // The slot is copied into the handler because the loop variable is gone when the button is
        // tapped. The button's name counts from 1, while the controller gets the index from 0.
        room.trainerImprovePrices[slot] =
            LabelOf(AddButton(dialog.body, fmt::format("improveSlotButton{}", slot + 1), {{x, -115}, {174, 112}},
                              {"", ButtonColor::gold, "ui/fish"}, [&room, slot] { room.ImprovePowerSlot(slot); }));
    }
}

} // namespace

void BuildStartingRoom(const Stage& stage)
{
    auto& room = stage.roomContainer.AddChild("startingRoom").Add<StartingRoomController>();
    stage.game.roomsManager->startingRoom = room;

    room.tutoText = AddWorldLabel(room.Owner(), "tutoText", {0, 0.9f}, {640, 300}, {48});
    room.tutoText->Owner().Add<LocalizedText>("first-room-text");
    Object& pointer = room.Owner().AddChild("doorHint", {0, 3.2f});
    // Half a turn makes this hint point the opposite way from those over the villagers.
    pointer.rotation = 180;
    // The hint follows the tutorial text, so tutoText has to be set before this condition is first
    // asked.
    AddTapHint(pointer, {0, 0}, [&room] { return room.tutoText->Owner().IsActive(); });

    AddVillage(stage.game, room);
    AddShieldSellerDialog(stage, room);
    AddHealerDialog(stage, room);
    AddTrainerDialog(stage, room);
}

} // namespace qv
