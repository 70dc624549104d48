/*
 * Runs the wheel of fortune from the seller's dialog to the prize. A spin starts in PayLifePrice
 * or FreeWheelSpin, and both hold `wheelSpinning` until SpinWheel is done. SpinWheel rolls a
 * segment, turns the wheel to an angle within it and, if there is a prize, removes seller and
 * wheel before paying out. Meanwhile Update keeps the blocking flag set, and SpinWheel clears it
 * at the end.
 */
#include "game/dungeon/rooms/DevilWheelRoomController.h"

#include "engine/async/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Scoped.h"
#include "engine/core/Time.h"
#include "engine/draw/Animator.h"
#include "engine/draw/Text.h"
#include "game/abilities/PassiveItems.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/loot/ItemPickupController.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/dungeon/rooms/common/SmokePuff.h"
#include "game/dungeon/rooms/common/Speech.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {
namespace {

using Prize = DevilWheelRoomController::Prize;

// The rows must be sorted by `rollBelow` and end at 100, since SpinWheel searches them with a
// binary search. The differences between bounds are the chances: 17 in 100 for each of the first
// five and 15 for the item.
struct Segment {
    Prize prize;
    /// It is hit by the rolls from the previous segment's bound up to this one.
    int rollBelow;
    // In degrees. The ranges leave gaps so that the wheel does not rest on a border: gold ends at
    // 175 and fish begins at 182. The item's -51 is the same place as 309.
    int lowestAngle;
    int angleBelow;
};

// The picture of the wheel has its segments at these angles, clockwise from the top.
constexpr std::array SEGMENTS{
    Segment{Prize::nothing, 17, 239, 299}, Segment{Prize::gold, 34, 128, 175}, Segment{Prize::fish, 51, 182, 230},
    Segment{Prize::herbs, 68, 59, 119},    Segment{Prize::metal, 85, 3, 50},   Segment{Prize::item, 100, -51, -5},
};

constexpr float SPIN_SECONDS = 3;
constexpr int FULL_TURNS = 5;
constexpr Vec2 PRIZE_POSITION{0, 0.4f};

} // namespace

void DevilWheelRoomController::Init()
{
    SetupAdDialog();
    seller->SetActive(true);
    wheelContainer->SetActive(true);
    // A tween still running would overwrite the reset rotation; the same goes for the smoke below.
    Tween::Cancel(wheel);
    wheel->rotation = 0;
    Tween::Cancel(smoke);
    smoke->color = CLEAR;
}

/// Closing any other panel frees the doors, and the prize would then drop in the next room.
void DevilWheelRoomController::Update()
{
    if (wheelSpinning)
        gameManager->blockingPanelOpen = true;
}

void DevilWheelRoomController::SetupAdDialog()
{
    adGuy->SetupAdDialog(AdType::freeWheelSpin, "devil-wheel-ad-text", [this] { FreeWheelSpin(); });
}

int DevilWheelRoomController::GetPrice() const
{
    return Saved().skillsData.devilWheelCheaper > 0 ? 15 : 25;
}

void DevilWheelRoomController::OnSellerTapped()
{
    if (TapReachesIdleRoom(*gameManager))
        OpenDialog();
}

void DevilWheelRoomController::OpenDialog()
{
    // The wheel's container is inactive once a prize has been won, which ends the game until Init
    // shows it again.
    if (dialog->IsOpen() || wheelSpinning || !wheelContainer->IsActive())
        return;
    Audio().PlayRandomManHoller(false);
    // Health has to exceed the price. At a price of 25, a hero with 25 is refused and one with 26
    // keeps 1.
    if (Hero().health <= GetPrice()) {
        Say(*gameManager, "too-weak", seller->WorldPosition() + REFUSAL_RISE);
        return;
    }
    spinButtonText->SetText(Locale::GetString("spin-wheel", {GetPrice()}));
    dialog->Open();
}

void DevilWheelRoomController::CloseDialog()
{
    dialog->Close();
}

Task DevilWheelRoomController::PayLifePrice()
{
    // Set before the first wait, so that the dialog cannot be opened again while it slides out.
    const ScopedFlag spinning(wheelSpinning);
    dialog->SlideOut();
    co_await Delay(300ms);

    // Hero and save are changed together and stored before the wheel turns, so quitting during the
    // spin does not bring the health back.
    Saved().currentGameData.health = Hero().health -= GetPrice();
    Saved().SaveCurrentGame();
    Hero().ShowHurt(GetPrice());
    Hero().animator->SetTrigger("hit");
    co_await SpinWheel();
}

Task DevilWheelRoomController::FreeWheelSpin()
{
    const ScopedFlag spinning(wheelSpinning);
    gameManager->adDialog->SlideOut();
    co_await Delay(300ms);

    adGuy->Grant();
    co_await SpinWheel();
}

Task DevilWheelRoomController::SpinWheel()
{
    adGuy->Withdraw();
    const int roll = Random::Range(0, 100);
    // Finds the first bound above the roll: 16 is nothing, 17 is already gold and 85 is the item.
    const Segment segment = *std::ranges::upper_bound(SEGMENTS, roll, {}, &Segment::rollBelow);
    co_await Turn(Random::Range(segment.lowestAngle, segment.angleBelow));
    co_await Delay(1000ms);
    if (segment.prize != Prize::nothing) {
        co_await Vanish();
        co_await PayOut(segment.prize);
    }
    // Comes after the payout, so that the block lasts until the prize has been dropped and
    // collected.
    gameManager->blockingPanelOpen = false;
}

Task DevilWheelRoomController::Turn(int restingAngle)
{
    Tween::Cancel(wheel);
    wheel->rotation = 0;
    // A resting angle of 200 becomes 2000, five full turns and then 200. The tween is not awaited;
    // the loop below lasts about as long.
    Tween::Rotate(wheel, restingAngle + FULL_TURNS * 360, SPIN_SECONDS).SetEase(Ease::outCirc);

    const double start = Time::Now() - 0.001;
    while (Time::Now() - start <= SPIN_SECONDS) {
        Audio().tilesMove->Play();
        const float share = static_cast<float>(Time::Now() - start) / SPIN_SECONDS;
        // The clicks slow down with the wheel. At a share of 0.8 the pause is 256 ms; at 0.2 it
        // would be 4 ms and is raised to 25.
        co_await Delay(Milliseconds(std::max(25, RoundToInt(500 * share * share * share))));
    }
}

Task DevilWheelRoomController::Vanish()
{
    // Init left the smoke clear, so it has to be made visible before the puff.
    smoke->Owner().scale = Vec2(1);
    smoke->color = WHITE;
    co_await Delay(10ms);
    Audio().titleExplosion->Play();
    PlaySmokePuff(*smoke, {3, 0.1f, 4}, [this] {
        seller->SetActive(false);
        wheelContainer->SetActive(false);
    });
}

Task DevilWheelRoomController::PayOut(Prize prize)
{
    RoomsManager& room = *gameManager->roomsManager;
    // An item lies there as a free pickup for the player to tap, so nothing is collected here. If
    // none is left to draw, nothing drops.
    if (prize == Prize::item) {
        if (const PassiveItem* item = PassiveItems::GetRandomNonTakenPassiveItem(*gameManager))
            ItemPickupController::Offer(*gameManager, *item, PRIZE_POSITION);
        co_return;
    }
    // At dungeon index 4 this is 15 + 6 = 21.
    const int amount = 15 + RoundToInt(static_cast<float>(gameManager->dungeonManager->currentDungeonIndex) * 15 / 10);
    // The kinds that were not won are dropped with a count of 0, so one path serves all four.
    room.DropGolds(prize == Prize::gold ? Hero().GetNbCoinsInHeap() : 0, PRIZE_POSITION);
    room.DropFishes(prize == Prize::fish ? amount : 0, PRIZE_POSITION);
    room.DropHerbs(prize == Prize::herbs ? amount : 0, PRIZE_POSITION);
    room.DropMetals(prize == Prize::metal ? amount : 0, PRIZE_POSITION);
    co_await Delay(2000ms);

    co_await Hero().LootGold();
    co_await Hero().LootFish();
    co_await Hero().LootHerbs();
    co_await Hero().LootMetalShard();
}

} // namespace qv
