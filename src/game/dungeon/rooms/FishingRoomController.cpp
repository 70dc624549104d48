/*
 * Plays a round of fishing in which the player stops a moving marker inside a zone, on one bar
 * after another. StartFishing shows the tackle and shuts off input, SetupFishingBar places a bar,
 * and Update moves the marker until ClickOnFishingBar judges it. That sets up the next bar or
 * calls LandCatch, which turns the hits into fish and gives input back. `currentDifficulty` counts
 * the bars played and also selects zone, position and result mark.
 */
#include "game/dungeon/rooms/FishingRoomController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/draw/Animator.h"
#include "engine/physics/Collider.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/save/Save.h"
#include "game/dungeon/RoomsManager.h"
#include "game/dungeon/rooms/common/RoomOffer.h"
#include "game/dungeon/rooms/common/TapGuard.h"

namespace qv {
namespace {

// The furthest the marker may get from the middle of the bar, in either direction.
constexpr float CURSOR_REACH = 2.435f;
constexpr std::array BAR_POSITIONS{Vec2(2.58f, 0), Vec2(-2.58f, 0), Vec2(0, 2.8f)};

struct Zones {
    // The height of the zone on each bar, by difficulty.
    std::array<float, FishingRoomController::BAR_COUNT> scales;
    float reach;
};

constexpr Zones PLAIN_ZONES{{1, 0.5f, 0.25f}, 1.67f};
// The zones are larger here, so their centres stay closer to the middle of the bar.
constexpr Zones EASIER_ZONES{{1.5f, 1, 0.5f}, 1.354f};

} // namespace

void FishingRoomController::Init()
{
    animator->Reset();
    ShowTackle(false);
    fishingBarContainer->SetActive(false);
    fishingBarActive = fishingDone = fishingImproved = false;
    currentDifficulty = nbSucceed = 0;
    // Update flips the sign at either end, so an earlier round may have left it negative.
    fishingBarSpeed = std::abs(fishingBarSpeed);
    SetupAdDialog();
}

void FishingRoomController::SetupAdDialog()
{
    adGuy->SetupAdDialog(AdType::improveFishing, "fishing-ad-text", [this] { ImproveFishing(); });
}

void FishingRoomController::ImproveFishing()
{
    adGuy->CloseAdDialog();
    fishingImproved = true;
    adGuy->Grant();
}

void FishingRoomController::ShowTackle(bool shown)
{
    for (const auto& part : {fishingCane, fishingLine, fishingFloat})
        part->SetActive(shown);
    for (const auto& result : results)
        result->SetActive(false);
}

Task FishingRoomController::StartFishing()
{
    if (fishingDone || !TapReachesIdleRoom(*gameManager))
        co_return;
    // Set at the start, so that there is one round for each Init.
    fishingDone = true;
    adGuy->Withdraw();
    // Stays off until the end of LandCatch. A new way out of the round before that has to switch
    // it on again.
    gameManager->userInputEnable = false;
    ShowTackle(true);
    animator->SetBool("Fishing", true);

    co_await Delay(666ms);
    Audio().ESA_fog->Play();
    co_await Delay(167ms);
    Audio().ESA_dirtSplash->Play();
    co_await Delay(500ms);
    SetupFishingBar(0, 0);
}

void FishingRoomController::SetupFishingBar(int difficulty, int placement)
{
    fishingBarContainer->SetActive(true);
    fishingBarContainer->position = BAR_POSITIONS.at(placement);
    // The last bar lies on its side.
    fishingBarContainer->rotation = placement == BAR_COUNT - 1 ? 90 : 0;

    const Zones& zones = Saved().skillsData.fishingEasier > 0 ? EASIER_ZONES : PLAIN_ZONES;
    fishingBarZone->scale = {1, zones.scales.at(difficulty)};
    fishingBarZone->position = {0, Random::Range(-zones.reach, zones.reach)};
    fishingBarActive = true;
}

void FishingRoomController::Update()
{
    if (!fishingBarActive)
        return;
    float& height = fishingBarBar->position.y;
    // Tests the next position before moving, so that the marker does not get stuck beyond the end.
    // At 2.4 with a step of 0.05 it would reach 2.45, so it turns and goes to 2.35.
    if (std::abs(height + fishingBarSpeed * Time::Delta()) > CURSOR_REACH)
        fishingBarSpeed = -fishingBarSpeed;
    height += fishingBarSpeed * Time::Delta();
}

void FishingRoomController::ClickOnFishingBar()
{
    if (!fishingBarActive || Utils::IsPointerOverUi())
        return;
    // Stops the marker before it is judged and keeps a second click from counting on the same bar.
    fishingBarActive = false;
    // An overlap is enough; the marker need not lie wholly inside the zone.
    const bool hit = fishingBarBar->Get<Collider>()->Bounds().Intersects(fishingBarZone->Get<Collider>()->Bounds());
    nbSucceed += hit ? 1 : 0;
    (hit ? Audio().tilesMatch : Audio().playerHurt)->Play();
    // Has to run before the increment below, because it picks the mark by `currentDifficulty`.
    ShowResult(hit);

    if (++currentDifficulty < BAR_COUNT)
        SetupFishingBar(currentDifficulty, currentDifficulty);
    else
        LandCatch();
}

void FishingRoomController::ShowResult(bool hit)
{
    SpriteRenderer& mark = *results.at(currentDifficulty);
    mark.sprite = hit ? successSprite : failSprite;
    mark.SetActive(true);
    Tween::Cancel(mark);
    Tween::Scale(mark, 1.5f, 0.15f).OnComplete([&mark] { Tween::Scale(mark, 0.7f, 0.15f); });
}

Task FishingRoomController::LandCatch()
{
    fishingBarContainer->SetActive(false);
    co_await Delay(500ms);

    ShowTackle(false);
    const int caught = DrawCatch();
    (caught > 0 ? Audio().rockBreak : Audio().removePower)->Play();
    const auto fishes = gameManager->roomsManager->DropFishes(caught, Owner().position);
    co_await Delay(1500ms);

    // Input returns only after the fish from this catch have been collected.
    co_await Hero().LootFish(fishes);
    gameManager->userInputEnable = true;
}

int FishingRoomController::DrawCatch() const
{
    // One hit gives 5, two give 10 and three give 20. No hits are handled apart, as the shift
    // would otherwise be by -1.
    const float base = nbSucceed == 0 ? 0 : 5 << (nbSucceed - 1);
    // Three hits and a factor of 1.1 give 22 fish. The improvement makes that 33, and the easy
    // mode then 43.89, which rounds to 44.
    float caught = RoundHalfEven(base * Random::Range(0.9f, 1.2f));
    if (fishingImproved)
        caught = RoundHalfEven(caught * 1.5f);
    return RoundToInt(gameManager->IsEasy() ? caught * 1.33f : caught);
}

} // namespace qv
