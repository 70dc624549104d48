/*
 * Turns finished lines into explosions, powers and new pieces. `UpdateAllLinesMatch` collects a
 * group for each line with a run, `ExecuteNextPiecesGroup` explodes them one after another, and
 * `Refill` closes the gaps and checks the lines again, so that chains go on until nothing matches.
 * `lineMatchProcessing` stays set throughout and keeps the player from sliding lines.
 */
#include "engine/async/Wait.h"
#include "game/abilities/Powers.h"
#include "game/combat/board/GridController.h"
#include "game/combat/board/LineController.h"
#include "game/combat/board/PieceController.h"
#include "game/combat/board/PieceSlotController.h"
#include "game/combat/hero/PlayerController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"

namespace qv {
namespace {

/// Hands the pieces of a column to its lowest cells, without moving them on the screen yet. Returns the
/// number of cells that this leaves empty at the top.
int CloseGaps(const LineController& column)
{
    int emptyCells = Count(column.pieceSlots);
    // Goes from the bottom up, so a target cell is either the piece's own or one already emptied.
    // With pieces in rows 0 and 2 of four, row 2 goes to row 3, row 0 goes to row 2, and 2 is
    // returned. Frozen cells are not passed over.
    for (int row = emptyCells - 1; row >= 0; --row) {
        PieceController* piece = column.pieceSlots[row]->Piece();
        if (!piece)
            continue;
        PieceSlotController& lowest = *column.pieceSlots[--emptyCells];
        // Makes up for the change of parent, so that the piece stays where it was seen until
        // `Fall` brings its offset to zero.
        piece->Owner().position += column.pieceSlots[row]->Owner().position - lowest.Owner().position;
        lowest.Take(*piece);
    }
    return emptyCells;
}

} // namespace

std::vector<GridController::PiecesGroup> GridController::FindAllActivatedPiecesGroups() const
{
    std::vector<PiecesGroup> groups;
    for (const auto& line : allLines) {
        PiecesGroup group;
        // Shared ownership keeps a piece readable after its object is destroyed. A piece where a
        // row and a column cross belongs to two groups, and the first explosion destroys it.
        for (PieceController* piece : line->FindPiecesMatch())
            group.push_back(std::static_pointer_cast<PieceController>(piece->shared_from_this()));
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<Handle<PieceSlotController>>
GridController::GetPieceSlotsFromPiecesGroups(const std::vector<PiecesGroup>& piecesGroups)
{
    std::vector<Handle<PieceSlotController>> slots;
    for (const PiecesGroup& group : piecesGroups)
        for (const auto& piece : group)
            slots.emplace_back(piece->Slot());
    return slots;
}

void GridController::UpdateAllLinesMatch()
{
    for (const auto& slot : allPieceSlots)
        slot->UpdateIsMatch(false);
    activatedPiecesGroups = FindAllActivatedPiecesGroups();
    if (activatedPiecesGroups.empty())
        return;

    // A finger that is down now would never be heard to lift, and its line would stay askew.
    ClearInput();
    lineMatchProcessing = true;
    // Kept apart because the groups are used up one by one, while `Refill` still has to unlight
    // these cells at the end.
    impactedPieceSlots = GetPieceSlotsFromPiecesGroups(activatedPiecesGroups);
    for (const auto& slot : impactedPieceSlots)
        slot->UpdateIsMatch(true);
    ExecuteNextPiecesGroup();
}

Task GridController::ExecuteNextPiecesGroup()
{
    while (gameManager->IsFightOn()) {
        if (activatedPiecesGroups.empty()) {
            AfterAllPowersResolved();
            co_return;
        }
        const PiecesGroup group = std::move(activatedPiecesGroups.front());
        activatedPiecesGroups.erase(activatedPiecesGroups.begin());

        const Sprite kind = co_await ExplodeGroup(group);
        const Power* power = Powers::FindPowerBySprite(kind);
        if (power && gameManager->IsFightOn()) {
            // The coroutine ends here, and the remaining groups wait in `activatedPiecesGroups`
            // until it is called again. The power gets the full size of the group: a row and a
            // column of four that share a piece count four each, though only seven pieces explode.
            gameManager->TriggerPower(*power, Count(group));
            co_return;
        }
    }
}

TaskOf<Sprite> GridController::ExplodeGroup(PiecesGroup group)
{
    // Exploding pieces grow past the edge of the board.
    gridArea->clipsChildren = false;
    Audio().tilesMatch->Play();

    Sprite kind;
    int bitingPieces = 0;
    std::vector<Task> explosions;
    for (const auto& piece : group) {
        // Counted before the check below, so a biting piece at a crossing bites once for each of
        // its groups.
        if (piece->willBite)
            ++bitingPieces;
        if (piece->Owner().IsDestroyed())
            continue;
        explosions.push_back(piece->Slot().ExplodeAnimation());
        kind = piece->sprite;
    }
    if (bitingPieces > 0)
        gameManager->BiteEffect(bitingPieces);

    // The next group must not start earlier, since it recognises a shared piece by its being
    // destroyed already.
    co_await WhenAll(explosions);
    gridArea->clipsChildren = true;
    co_return kind;
}

void GridController::AfterAllPowersResolved()
{
    gameManager->Unpause();
    // The zone is active again, but `AcceptsInput` still refuses touches until `Refill` resets
    // `lineMatchProcessing`.
    gridInputZone->SetActive(true);
    gameManager->resolvePowerArea->SetActive(false);
    Refill();
}

Task GridController::Refill()
{
    co_await Delay(10ms);
    // The whole board explodes with the hero, and new pieces would outlive that.
    if (Hero().isDead)
        co_return;

    std::vector<PieceController*> newPieces;
    for (const auto& line : allLines) {
        if (line->direction != LineDirection::COLUMN)
            continue;
        const int emptyCells = CloseGaps(*line);
        for (int row = 0; row < emptyCells; ++row) {
            newPieces.push_back(&CreatePiece(*line->pieceSlots[row]));
            // All new pieces of a column start equally far above their cells and fall as one
            // block. With two empty cells of size 100, both start 200 higher, just above the
            // board.
            newPieces.back()->Owner().position = {0, emptyCells * computedPieceSlotSize};
        }
    }
    DealRefillKinds(newPieces);
    for (PieceController* piece : Pieces())
        piece->Fall();
    for (const auto& slot : impactedPieceSlots)
        slot->UpdateIsMatch(false);

    co_await Delay(PieceController::FALL_TIME);
    Audio().tilesMove->Play();
    // Must come before the check below, which sets it again if the fallen pieces form a new run.
    lineMatchProcessing = false;
    if (gameManager->IsFightOn())
        UpdateAllLinesMatch();
}

void GridController::DealRefillKinds(const std::vector<PieceController*>& newPieces) const
{
    auto kinds = GetAllPossiblePieceSprites();
    // Read before the shuffle, while the powers still stand at the front.
    const Sprite firstPower = kinds.front();
    Utils::Shuffle(kinds);
    // Deals in rounds, so a refill of KIND_COUNT pieces or more contains each of the kinds.
    for (int i = 0; i < Count(newPieces); ++i)
        newPieces[i]->SetSprite(kinds[i % KIND_COUNT]);

    // Every refill brings at least one piece that is worth matching.
    if (!newPieces.empty() && std::ranges::none_of(newPieces, &PieceController::isActionSprite))
        newPieces.front()->SetSprite(firstPower);
}

} // namespace qv
