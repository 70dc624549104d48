/*
 * Empties the board and deals new pieces onto it. A full deal destroys the old pieces, waits a
 * frame, then creates a piece in each cell, with kinds from a stored layout or drawn at random
 * until the board passes its checks. A shuffle keeps the pieces and only passes their kinds
 * around. The waits let other code run between two attempts.
 */
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/abilities/Power.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/GridPermutationsGen.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/Ressources.h"
#include "game/core/Utils.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr float PIECE_SHARE_OF_CELL = 0.8f;
constexpr int MOST_ATTEMPTS = 100;
constexpr int LARGEST_IMBALANCE = 3;

/// How many more pieces there are of the commonest kind than of the rarest.
int Imbalance(const std::vector<PieceController*>& pieces)
{
    // Holds an entry for each piece rather than each kind, which changes neither the maximum nor
    // the minimum. A kind that is absent does not count as zero: 10, 8 and 6 pieces of three kinds
    // give 4. The list must not be empty.
    std::vector<int> counts;
    for (const PieceController* piece : pieces)
        counts.push_back(static_cast<int>(std::ranges::count(pieces, piece->sprite, &PieceController::sprite)));
    return std::ranges::max(counts) - std::ranges::min(counts);
}

// Only the sprites change places. The number of each kind stays the same, and bite and fog marks
// stay with their pieces.
void ShuffleKinds(const std::vector<PieceController*>& pieces)
{
    std::vector<Sprite> kinds;
    for (const PieceController* piece : pieces)
        kinds.push_back(piece->sprite);
    Utils::Shuffle(kinds);
    for (int i = 0; i < Count(pieces); ++i)
        pieces[i]->SetSprite(kinds[i]);
}

void LogAttempts(int attempts)
{
    Log::Info(fmt::format("========= {}", attempts));
}

} // namespace

// Equipped powers come first, and fillers take the places left, starting over when they run out.
// `DealRefillKinds` relies on this order. There must be no more equipped powers than KIND_COUNT.
std::array<Sprite, GridController::KIND_COUNT> GridController::GetAllPossiblePieceSprites() const
{
    std::array<Sprite, KIND_COUNT> kinds;
    auto next = kinds.begin();
    for (const Power* power : Hero().equipedPowers)
        if (power)
            *next++ = power->sprite;
    const auto fillers = PieceController::PointSprites(*gameManager->ressources);
    for (size_t i = 0; next != kinds.end(); ++i)
        *next++ = fillers[i % fillers.size()];
    return kinds;
}

std::vector<PieceController*> GridController::Pieces() const
{
    std::vector<PieceController*> pieces;
    for (const auto& slot : allPieceSlots)
        if (PieceController* piece = slot->Piece())
            pieces.push_back(piece);
    return pieces;
}

PieceController& GridController::CreatePiece(PieceSlotController& pieceSlot)
{
    PieceController& piece = gameManager->ressources->piece(pieceSlot.Owner());
    piece.Owner().name = fmt::format("piece_{}", ++nextPieceId);
    piece.Owner().size = Vec2(PIECE_SHARE_OF_CELL * computedPieceSlotSize);
    // A first kind, which `InstantiateBoardFromPerms` and `Refill` replace with one of their own.
    piece.SetSprite(piece.GetRandomPieceSprite());
    pieceSlot.Take(piece);
    return piece;
}

void GridController::CleanBoard()
{
    ClearInput();
    for (const auto& slot : allPieceSlots)
        slot->Clear();
    for (PieceController* piece : Pieces())
        piece->Owner().Destroy();
    nextPieceId = 0;

    activatedPiecesGroups.clear();
    // A rotation cut short would leave the board tilted, and an explosion cut short would leave it
    // unclipped.
    Tween::Cancel(gridArea);
    gridArea->rotation = 0;
    gridArea->clipsChildren = true;
}

Task GridController::InstantiateBoardFromPerms()
{
    CleanBoard();
    co_await NextFrame();

    const GridPermutationsGen::Layout& layout = GridPermutationsGen::GetRandomNonMatchingGripPerm();
    auto kinds = GetAllPossiblePieceSprites();
    // The same layout can thus appear in other kinds each time. A cell with the value 1 takes the
    // first shuffled kind.
    Utils::Shuffle(kinds);
    for (int cell = 0; cell < Count(allPieceSlots); ++cell)
        CreatePiece(*allPieceSlots[cell]).SetSprite(kinds[layout[cell] - 1]);
}

void GridController::GenerateBoard()
{
    for (const auto& slot : allPieceSlots) {
        slot->UpdateIsMatch(false);
        CreatePiece(*slot);
    }
}

Task GridController::InstantiateBoard()
{
    int attempts = 0;
    // Once MOST_ATTEMPTS is reached, the last deal stands, even with a run or too large an
    // imbalance.
    do {
        CleanBoard();
        co_await NextFrame();
        GenerateBoard();
    } while (++attempts < MOST_ATTEMPTS && (HasRun() || Imbalance(Pieces()) > LARGEST_IMBALANCE));
    LogAttempts(attempts);
}

Task GridController::RandomizeBoard()
{
    int attempts = 0;
    do {
        co_await NextFrame();
        // On a lopsided board this can outlast the spin. A match that the player makes meanwhile stands.
        if (lineMatchProcessing)
            break;
        ShuffleKinds(Pieces());
    } while (++attempts < MOST_ATTEMPTS && HasRun());
    LogAttempts(attempts);
}

Task GridController::ExplodeAllPieces()
{
    // This is no coroutine: input and cells are cleared at the call itself, and the returned task
    // covers only the explosions.
    ClearInput();
    std::vector<Task> explosions;
    for (const auto& slot : allPieceSlots) {
        slot->Clear();
        explosions.push_back(slot->ExplodeAnimation());
    }
    return WhenAll(std::move(explosions));
}

} // namespace qv
