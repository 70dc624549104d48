/*
 * Handles the rooms outside of combat. Explore() offers the decision to one pastime after another,
 * and the first that takes it ends the turn, so their order is their priority and a door is picked
 * only when nothing else is left to do. Each pastime judges from the room as it now stands whether
 * it still has something to do. The hurries option drops the slower ones, and IsSprinting() drops
 * still more in the first dungeon.
 */
#include "autoplay/Appraisal.h"
#include "autoplay/AutoPlayer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/dungeon/DoorController.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/Breakables.h"
#include "game/dungeon/loot/ResourcePickups.h"
#include "game/dungeon/loot/TreasureController.h"
#include "game/dungeon/rooms/DevilWheelRoomController.h"
#include "game/dungeon/rooms/FirecampController.h"
#include "game/dungeon/rooms/FishingRoomController.h"
#include "game/dungeon/rooms/SkipRoomController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {
namespace {

/// It stakes health on the wheel only while it keeps this share, and flees a dungeon below the other.
constexpr float SAFE_HEALTH_SHARE = 0.75f;
// The share is a strict limit: with 20 maximum health, flight starts below 7.
constexpr float DESPERATE_HEALTH_SHARE = 0.35f;
constexpr float WORTH_OF_A_FLIGHT = 20;
/// It means to stop the fishing cursor this near the middle of the zone, and is late by up to that much.
constexpr float FISHING_LEAD = 0.2f;
// The delay is drawn from 0 to 149 ms.
constexpr unsigned LONGEST_FISHING_LAG_MS = 150;

bool IsLootLyingAbout()
{
    return FindFirst<GoldCoinController>() || FindFirst<HerbController>() || FindFirst<MetalShardController>();
}

} // namespace

bool AutoPlayer::Explore()
{
    const GameManager& manager = Game();
    if (!manager.roomsManager->roomContainer->IsActive() || manager.currentRoomMode != Constants::MODE_CHILL)
        return false;
    // With input off, only a running fishing game may still want a tap. Anywhere else the decision
    // is passed on.
    if (!manager.userInputEnable)
        return manager.roomsManager->fishingRoom->IsActiveInHierarchy() && Fish();
    if (manager.adDialog->IsOpen())
        return AnswerOffer(manager.adDialog, "WatchAdButton", "CloseButton");
    // CloseWhatIsOpen() has to stay near the end. Deal() opens a dialog in one decision and
    // presses its button in another, and closing panels earlier would shut that dialog in between,
    // again and again. UseItemPanel() comes first because an open item panel may be halfway
    // through a swap.
    return UseItemPanel() || OpenChests() || DrinkPotion() || TakePickups() || HearOffer() || Gather() || Fish() ||
           Rest() || Gamble() || Trade() || VisitVillage() || FlyOn() || CloseWhatIsOpen() || PickDoor();
}

/// The first dungeon is timed by itself, and nothing in it is needed to get through.
bool AutoPlayer::IsSprinting() const
{
    return options.hurries && Game().dungeonManager->currentDungeonIndex == 0;
}

bool AutoPlayer::OpenChests()
{
    // Even in a sprint, the chests of a boss room are opened.
    if (IsSprinting() && Game().roomsManager->currentRoom.type != RoomTypes::BOSS)
        return false;
    for (const TreasureController* treasure : FindAll<TreasureController>())
        if (treasure->chest->IsActiveInHierarchy() && (treasure->opened ? Idle() : WalkUpTo(treasure->chest)))
            return true;
    return false;
}

bool AutoPlayer::HearOffer()
{
    if (!options.acceptsOffers || options.hurries)
        return false;
    // Someone out of reach does not end the search: the next unused offer is tried.
    return std::ranges::any_of(FindAll<RoomOffer>(), [this](const RoomOffer* offer) {
        return offer->guy->IsActiveInHierarchy() && !offer->IsUsed() && WalkUpTo(offer->guy);
    });
}

bool AutoPlayer::Gather()
{
    if (IsSprinting())
        return false;
    const auto breakIt = [this](const Breakable* breakable) {
        return !breakable->isBroke && WalkUpTo(breakable->prop);
    };
    return std::ranges::any_of(FindAll<HerbsBushController>(), breakIt) ||
           std::ranges::any_of(FindAll<MetalRockController>(), breakIt);
}

bool AutoPlayer::Fish()
{
    const FishingRoomController& room = *Game().roomsManager->fishingRoom;
    // Without the bar there is no game running, so it walks to the pond to start one. The test for
    // input matters because Explore() also calls this with input off, when a walk would be
    // pointless.
    if (!room.fishingBarContainer->IsActiveInHierarchy())
        return room.IsActiveInHierarchy() && Game().userInputEnable && !room.HasFished() && !options.hurries &&
               WalkUpTo(room.Owner().Find("pond"));

    // Waits for the bar to come near the middle of the zone, then adds a random lag, so that it
    // sometimes misses as a person would. The lag comes from whim and leaves the game's own chance
    // untouched.
    game.WaitUntil(
        [&room] { return std::abs(room.fishingBarBar->position.y - room.fishingBarZone->position.y) < FISHING_LEAD; });
    game.Wait(Milliseconds(whim() % LONGEST_FISHING_LAG_MS));
    return Tap(room, "fishingBar");
}

bool AutoPlayer::Rest()
{
    const FirecampController& fire = *Game().roomsManager->firecamp;
    return fire.IsActiveInHierarchy() && !fire.firecampUsed && Hero().health < Hero().maxHealth && WalkUpTo(fire);
}

bool AutoPlayer::Gamble()
{
    const DevilWheelRoomController& room = *Game().roomsManager->devilWheelRoom;
    // The price is paid in health, so what counts is the health left afterwards. With a maximum of
    // 20 and a price of 3, it takes at least 18 to play.
    return room.seller->IsActiveInHierarchy() && !options.hurries &&
           Hero().health - room.GetPrice() >= SAFE_HEALTH_SHARE * Hero().maxHealth &&
           Deal(room.seller, room.dialog, "spinButton");
}

// PickDoor() and FlyOn() both ask this, so a door chosen for the flight leads to a room where the
// flight is then wanted, unless health or gold has changed.
bool AutoPlayer::WantsToFly() const
{
    return Hero().gold >= Game().roomsManager->skipRoom->GetSkipPrice() &&
           (options.hurries || Hero().health < DESPERATE_HEALTH_SHARE * Hero().maxHealth);
}

bool AutoPlayer::FlyOn()
{
    const SkipRoomController& elf = *Game().roomsManager->skipRoom;
    return elf.IsActiveInHierarchy() && WantsToFly() && Deal(elf, elf.dialog, "skipLevelButton");
}

bool AutoPlayer::PickDoor()
{
    if (Game().blockingPanelOpen)
        return false;
    // Loot gets up to 3 s to be gathered in. The doors are compared after that, against the gold
    // held by then.
    game.WaitUntil([] { return !IsLootLyingAbout(); }, 3s);

    auto doors = FindAll<DoorController>();
    std::erase_if(doors, [this](const DoorController* door) { return door->priceToEnter > Hero().gold; });
    if (doors.empty())
        return false;
    // The things given up on belong to this room, so the list is emptied as it leaves for the next
    // one.
    outOfReach.clear();
    return Tap(*std::ranges::max(doors, {}, [this](const DoorController* door) {
        // A door to a flight that is not wanted or cannot be paid for is rated like any other
        // room.
        const bool isFlight = door->nextRoomType == RoomTypes::SKIP && WantsToFly();
        return isFlight ? WORTH_OF_A_FLIGHT : Appraisal::OfRoom(door->nextRoomType, Hero());
    }));
}

} // namespace qv
