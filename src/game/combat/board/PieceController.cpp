/*
 * Keeps the kind and the marks of a piece and animates its fall. The kind is set through
 * `SetSprite`, so that the picture, `sprite` and `isActionSprite` agree; the matching code
 * compares `sprite` alone. A piece stores no cell but finds it among its parents, so moving it to
 * another parent is enough to change its cell.
 */
#include "game/combat/board/PieceController.h"

#include "engine/async/Tween.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/draw/Image.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"

namespace qv {
namespace {

constexpr float FOG_SECONDS = 15;

} // namespace

std::array<Sprite, 4> PieceController::PointSprites(const Ressources& ressources)
{
    return {ressources.point_1, ressources.point_2, ressources.point_3, ressources.point_4};
}

PieceSlotController& PieceController::Slot() const
{
    return *Handle<PieceSlotController>(Owner().GetInParents<PieceSlotController>());
}

void PieceController::SetSprite(Sprite _sprite)
{
    // Has to come first, because `IsSpriteAPoint` reads the new `sprite`.
    image->sprite = sprite = _sprite;
    isActionSprite = !IsSpriteAPoint();
}

Sprite PieceController::GetRandomPieceSprite() const
{
    return Random::Pick(gameManager->gridController->GetAllPossiblePieceSprites());
}

bool PieceController::IsSpriteAPoint() const
{
    return Contains(PointSprites(*gameManager->ressources), sprite);
}

void PieceController::Imitate(const PieceController& other)
{
    Owner().size = other.Owner().size;
    SetSprite(other.sprite);
    // Copies only what is seen. `willBite` is left out, so the double carries no bite of its own.
    biteImage->SetActive(other.biteImage->IsActive());
    fogImage->SetActive(other.fogImage->IsActive());
    fogImage->alpha = other.fogImage->alpha;
}

void PieceController::Fall()
{
    // The fall takes the same time from any height, which lets `Refill` wait for FALL_TIME once
    // for all pieces.
    if (Owner().position.y != 0)
        Tween::MoveY(*this, 0, std::chrono::duration<float>(FALL_TIME).count());
}

void PieceController::WillBite()
{
    willBite = true;
    biteImage->SetActive(true);
    Audio().ESA_bite->Play();
}

void PieceController::Fog()
{
    fogImage->SetActive(true);
    // Without this an earlier fade would go on working against the new one. Fogging again starts
    // the full time over.
    Tween::Cancel(fogImage);
    fogImage->alpha = 1;
    // The curve starts slowly: halfway through, the fog still has about 0.87 of its opacity.
    Tween::Fade(fogImage, 0, FOG_SECONDS).SetEase(Ease::inCirc);
    Audio().ESA_fog->Play();
}

void PieceController::Dead()
{
    // The piece keeps its cell and still slides with its line.
    SetSprite(gameManager->ressources->redCross);
}

} // namespace qv
