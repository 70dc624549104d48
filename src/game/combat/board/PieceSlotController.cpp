/*
 * Handles a single cell: which piece it holds, its match colour, its ice and its explosion. The
 * piece is looked up among the children each time, so there is no second record to keep in step.
 */
#include "game/combat/board/PieceSlotController.h"

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/draw/Image.h"
#include "game/combat/board/PieceController.h"

namespace qv {
namespace {

constexpr float MATCHED_ALPHA = 0.67f;
constexpr float EXPLODED_SCALE = 3;

} // namespace

PieceSlotController::PieceSlotController(Image& _image)
    : image(_image), baseColor(_image.color), matchedColor(baseColor.WithAlpha(MATCHED_ALPHA))
{
}

PieceController* PieceSlotController::Piece() const
{
    return Owner().GetInChildren<PieceController>();
}

void PieceSlotController::Take(PieceController& piece)
{
    piece.Owner().SetParent(Owner());
    // The new child would otherwise cover the ice.
    frozenEffect->MoveToFront();
}

void PieceSlotController::UpdateIsMatch(bool _isMatch)
{
    isMatch = _isMatch;
    // False does not bring the ice back or remove it, which is why `Clear` does both.
    if (isMatch)
        SetFrozen(false);
    image->color = isMatch ? matchedColor : baseColor;
}

void PieceSlotController::SetFrozen(bool frozen)
{
    isFrozen = frozen;
    frozenEffect->SetActive(frozen);
}

void PieceSlotController::Clear()
{
    SetFrozen(false);
    UpdateIsMatch(false);
}

Task PieceSlotController::ColorBlink(Color color, float duration)
{
    image->color = color;
    co_await Delay(Milliseconds(static_cast<int>(duration * 1000)));
    // Uses the state at the end of the blink, so a match that began meanwhile keeps its colour.
    UpdateIsMatch(isMatch);
}

Task PieceSlotController::ExplodeAnimation()
{
    const Handle<PieceController> piece = Piece();
    if (!piece)
        co_return;
    Tween::Scale(piece, EXPLODED_SCALE, 0.5f);
    Tween::Fade(piece, 0, 0.5f);
    co_await Delay(500ms);
    // Checked again because the board may have been cleaned during the wait.
    if (piece)
        piece->Owner().Destroy();
}

} // namespace qv
