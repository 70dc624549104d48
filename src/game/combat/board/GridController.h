#pragma once

#include "engine/async/Task.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

#include <array>
#include <memory>
#include <vector>

namespace qv {

class LineController;
class PieceController;
class PieceSlotController;

/// The board of a fight: six columns and six rows of cells, each holding a piece. It deals the pieces and
/// resolves what a slide has lined up: each run explodes and fires its power, then the columns are
/// refilled, which may line up more.
class GridController : public GameComponent {
public:
    static constexpr int KIND_COUNT = 5;
    /// The pieces of one run. A piece where two runs cross explodes with the first, yet it still counts
    /// and bites in the second, so groups keep their pieces' memory alive.
    using PiecesGroup = std::vector<std::shared_ptr<PieceController>>;

    /// The parent of the lines and the cells. It clips the pieces.
    Handle<Object> gridArea;
    /// Takes the finger. It is hidden while a power is being aimed.
    Handle<Object> gridInputZone;
    /// Column after column, each from the top.
    std::vector<Handle<PieceSlotController>> allPieceSlots;
    std::vector<Handle<LineController>> allLines;
    /// Matches are being resolved. It stays set when the fight ends in the middle of that.
    bool lineMatchProcessing = false;
    /// The side of a cell.
    float computedPieceSlotSize = 100;
    bool invertControl = false;

    /// Builds the lines and the cells.
    void Init();
    /// Drops the finger's hold without looking for matches.
    void ClearInput();
    /// Throws a slowly fading stain over the board, near a screen point.
    void CreateOilSpot(Vec2 pos);
    /// Lets the stains that are left fade at once, when the board goes away.
    void WipeOilSpots();

    // Dealing
    /// The hero's powers in slot order, then as many fillers as it takes.
    std::array<Sprite, KIND_COUNT> GetAllPossiblePieceSprites() const;
    /// The pieces on the board, in the order of their cells.
    std::vector<PieceController*> Pieces() const;
    /// A fresh board for a fight, from one of the stored layouts.
    Task InstantiateBoardFromPerms();
    /// A fresh board of random kinds, fairly even and without a run.
    Task InstantiateBoard();
    /// Shuffles the kinds among the pieces until no run is left. Marks and ice stay where they are.
    Task RandomizeBoard();
    /// Removes the pieces, and whatever else an earlier fight has left behind.
    void CleanBoard();
    Task ExplodeAllPieces();

    // Resolving
    /// Looks for runs and, when there are any, starts to resolve them.
    void UpdateAllLinesMatch();
    std::vector<PiecesGroup> FindAllActivatedPiecesGroups() const;
    /// Explodes the next group or, when none is left, refills. A group that fires a power leaves it to the
    /// game manager to call this again once the power is applied.
    Task ExecuteNextPiecesGroup();

private:
    PieceController& CreatePiece(PieceSlotController& pieceSlot);
    void GenerateBoard();
    bool HasRun() const { return !FindAllActivatedPiecesGroups().empty(); }

    static std::vector<Handle<PieceSlotController>>
    GetPieceSlotsFromPiecesGroups(const std::vector<PiecesGroup>& piecesGroups);
    /// Returns the kind of the group: none when all its pieces were gone already.
    TaskOf<Sprite> ExplodeGroup(PiecesGroup group);
    void AfterAllPowersResolved();
    Task Refill();
    void DealRefillKinds(const std::vector<PieceController*>& newPieces) const;

    int nextPieceId = 0;
    /// The groups of the running resolution that have not exploded yet.
    std::vector<PiecesGroup> activatedPiecesGroups;
    std::vector<Handle<PieceSlotController>> impactedPieceSlots;
};

} // namespace qv
