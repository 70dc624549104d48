/*
 * Lets the hero pay an elf for a carpet flight to the next dungeon. A tap opens the dialog with
 * the current price, and SkipLevel takes the gold, blocks input, plays the flight and then loads
 * the dungeon. Init puts the carpet back for the next visit.
 */
#include "game/dungeon/rooms/SkipRoomController.h"

#include "engine/async/Tween.h"
#include "engine/draw/Text.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/Locale.h"
#include "game/core/save/Save.h"
#include "game/dungeon/DungeonManager.h"
#include "game/dungeon/rooms/common/Speech.h"
#include "game/dungeon/rooms/common/TapGuard.h"
#include "game/ui/common/SlidingPanel.h"

namespace qv {
namespace {

constexpr Vec2 CARPET_POSITION{1.9f, 0.3f};
constexpr float FLIGHT_HEIGHT = 15;
constexpr int SKIP_PRICE = 20;

} // namespace

void SkipRoomController::Init()
{
    // A flight still running would go on moving the carpet after it is put back.
    Tween::Cancel(flyingCarpet);
    flyingCarpet->position = CARPET_POSITION;
}

int SkipRoomController::GetSkipPrice() const
{
    // One level of the skill is enough to make the flight free.
    return Saved().skillsData.skipRoomFree > 0 ? 0 : SKIP_PRICE;
}

void SkipRoomController::OnTap()
{
    if (TapReachesIdleRoom(*gameManager))
        SpeakToElf();
}

void SkipRoomController::SpeakToElf()
{
    if (dialog->IsOpen())
        return;
    Audio().PlayRandomManHoller(true);
    dialogText->SetText(Locale::GetString("skip-room-text"));
    priceText->SetText(std::to_string(GetSkipPrice()));
    dialog->Open();
}

void SkipRoomController::CloseDialog()
{
    dialog->Close();
}

Task SkipRoomController::SkipLevel()
{
    // The hero may already be on the way to a door.
    if (!gameManager->userInputEnable)
        co_return;
    if (Hero().gold < GetSkipPrice()) {
        Refuse(*gameManager, Voice::woman, *dialogText, "blacksmith-not-enought-gold");
        co_return;
    }
    Audio().tilesMatch->Play();
    Audio().ClearAllMusics();
    Hero().gold -= GetSkipPrice();
    // Blocked before the first wait, so a second click during the delays stops at the check above
    // and is not charged.
    gameManager->userInputEnable = false;
    CloseDialog();
    co_await Delay(700ms);

    co_await FlyAway();
    gameManager->dungeonManager->LoadNextDungeon(true);
}

Task SkipRoomController::FlyAway()
{
    // The hero stands half a unit above the carpet's origin: with the carpet at (1.9, 0.3), the
    // seat is (1.9, 0.8).
    const Vec2 seat = flyingCarpet->position + Vec2(0, 0.5f);
    Hero().SetWalking(true);
    co_await Hero().WalkTo(seat);
    Hero().SetWalking(false);
    co_await Delay(500ms);

    Audio().carpetArrival->Play();
    // Carpet and hero rise by the same height in the same time, so the hero stays on the seat: 0.3
    // goes to 15.3 and 0.8 to 15.8.
    Tween::MoveY(flyingCarpet, flyingCarpet->position.y + FLIGHT_HEIGHT, 1);
    Tween::MoveY(Hero(), seat.y + FLIGHT_HEIGHT, 1);
    // The two moves are not awaited, so this wait is what holds back the loading of the next
    // dungeon.
    co_await Delay(1500ms);
}

} // namespace qv
