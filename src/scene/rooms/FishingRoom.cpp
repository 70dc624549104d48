/*
 * Sets up the pond, the rod and the timing bar and leaves the play to the controller. A tap on the
 * pond starts the fishing; while the bar is active, a second collider over the room sends taps to
 * the bar. What can be seen follows conditions that are asked again as the game goes on: the
 * invitation stays until the controller reports that fishing was done, and line and float are gone
 * while the rod swings.
 */
#include "engine/async/Tween.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/FishingRoomController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/common/ColliderClickHandler.h"
#include "game/ui/common/LocalizedText.h"
#include "game/ui/common/ShownWhile.h"
#include "scene/Builders.h"
#include "scene/kit/Props.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

// Both points are in the room's coordinates and fit the rod at rest, so a change to the rod's
// place or picture means moving ROD_TIP too.
constexpr Vec2 ROD_TIP{1.72f, -0.58f};
constexpr Vec2 FLOAT_POSITION{0.5f, 0.45f};
constexpr float CAST_SECONDS = 0.833f;
/// The volcano plans no fishing room, but a mystery room there can turn into one. The snow's hole in the ice is
/// where the float lands.
constexpr RegionalPictures POND{"props/pond", "props/pondSnow", "props/pondSwamp", "props/pondDesert",
                                "props/pondVolcano"};

/// The rod is drawn back and whipped forward; the float lands when the cast ends.
Pose Cast(float share)
{
    // Squaring the share makes the way back slow and the whip fast: half way through, the rod is
    // at about -32 degrees, it reaches -45 at a share of 0.71, and it is back at almost 0 at the
    // end.
    return {.rotation = -45 * std::sin(std::pow(share, 2.0f) * std::numbers::pi_v<float>)};
}

void AddTackle(FishingRoomController& room)
{
    SpriteRenderer& rod = AddSprite(room.Owner(), "fishingCane", "props/fishingRod", {1, -1.3f}, SortingOrders::LOOT);
    room.fishingCane = rod.Owner();
    room.animator = rod.Owner().Add<Animator>(
        MakeAnimatorController({{"Fishing", AnimationClip::Mode::hold, CAST_SECONDS, {}, Cast}, {}}));

    Object& inWater = room.Owner().AddChild("inWater");
    // The tolerance is needed because the sine of a float pi is not exactly zero at the end of the
    // cast. At a share of 0.01 the rod is already at -0.014 degrees, so line and float vanish
    // almost at once.
    room.Owner().Add<ShownWhile>(inWater, [&rod] { return std::abs(rod.pose.rotation) < 0.01f; });
    const Vec2 span = ROD_TIP - FLOAT_POSITION;
    // The line is a thin bar placed by its middle: the span of (1.22, -1.03) gives a length of
    // about 1.6 and a centre of (1.11, -0.065), and the rotation then brings its ends to the float
    // and the rod tip.
    Image& line =
        AddFill(inWater, "fishingLine", Palette::CREAM, {FLOAT_POSITION + span / 2.0f, {glm::length(span), 0.03f}});
    line.Owner().rotation = DegreesOf(span);
    line.sortingOrder = SortingOrders::LOOT;
    room.fishingLine = line.Owner();
    room.fishingFloat =
        AddSprite(inWater, "fishingFloat", "props/fishingFloat", FLOAT_POSITION, SortingOrders::LOOT).Owner();
    Tween::MoveY(room.fishingFloat, FLOAT_POSITION.y - 0.08f, 0.6f).SetEase(Ease::inSine).SetPingPong();
}

/// A part of the bar whose collider is exactly as large as its picture.
Object& AddBarPart(Object& bar, std::string name, std::string_view picture)
{
    SpriteRenderer& part = AddSprite(bar, std::move(name), picture, {0, 0}, SortingOrders::OVERLAY);
    part.Owner().Add<Collider>(part.sprite.WorldSize());
    return part.Owner();
}

void AddBar(FishingRoomController& room)
{
    Object& bar =
        AddSprite(room.Owner(), "fishingBarContainer", "props/fishingBar", {0, 0}, SortingOrders::OVERLAY).Owner();
    room.fishingBarContainer = bar;
    room.fishingBarZone = AddBarPart(bar, "fishingBarZone", "props/fishingZone");
    room.fishingBarBar = AddBarPart(bar, "fishingBarBar", "props/fishingCursor");

    // A tap anywhere in the room stops the cursor.
    Object& catcher = room.Owner().AddChild("fishingBar");
    catcher.Add<Collider>(Vec2(12, 20)).tapPriority = 1;
    catcher.Add<ColliderClickHandler>([&room] { room.ClickOnFishingBar(); });
    AddWorldLabel(catcher, "hint", {0, -3.4f}, {920, 110}, {40}).Owner().Add<LocalizedText>("fishing-tap-hint");
    room.Owner().Add<ShownWhile>(catcher, [&bar] { return bar.IsActive(); });

    room.successSprite = Sprite("fx/success");
    room.failSprite = Sprite("fx/fail");
    // The second result stands in the middle: i = 0, 1, 2 gives x = -0.9, 0, 0.9. The success
    // picture is just a start value, as the controller holds both pictures.
    for (int i = 0; i < FishingRoomController::BAR_COUNT; ++i)
        room.results[i] = AddSprite(room.Owner(), "result" + std::to_string(i + 1), "fx/success",
                                    {(i - 1) * 0.9f, 1.75f}, SortingOrders::OVERLAY);
}

} // namespace

void BuildFishingRoom(const Stage& stage)
{
    auto& room = stage.roomContainer.AddChild("fishingRoom").Add<FishingRoomController>();
    stage.game.roomsManager->fishingRoom = room;
    Object& pond = AddRegionalSprite(room.Owner(), stage.game, "pond", POND, {-0.1f, 0.4f}, SortingOrders::GROUND);
    // Sized by the first picture of the list, so the tappable area is the same in all regions.
    AddTapCollider(pond, Sprite(POND[0]));
    pond.Add<ColliderClickHandler>([&room] { room.StartFishing(); });
    room.adGuy = AddRoomOffer(room.Owner(), {-2.6f, -2.2f});

    Object& invitation = room.Owner().AddChild("invitation");
    room.Owner().Add<ShownWhile>(invitation, [&room] { return !room.HasFished(); });
    AddTapHint(invitation, {-0.1f, 0.8f});
    AddWorldLabel(invitation, "hint", {0, 2.6f}, {660, 120}, {42}).Owner().Add<LocalizedText>("fishing-hint");

    AddTackle(room);
    AddBar(room);
}

} // namespace qv
