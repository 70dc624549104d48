#pragma once

#include "engine/core/Color.h"
#include "game/core/GameComponent.h"

#include <vector>

namespace qv {

class Image;
class PieceController;
class PieceSlotController;

enum class LineDirection { ROW, COLUMN };

/// One row or column of the board. It slides its pieces round under the finger, passing over those in
/// frozen cells, and finds the run that it holds.
class LineController : public GameComponent {
public:
    LineController(LineDirection _direction, Image& _image);

    const LineDirection direction;
    /// From left to right, or from top to bottom.
    std::vector<Handle<PieceSlotController>> pieceSlots;
    /// It is being slid.
    bool isSelected = false;
    Color selectedColor{0.4f, 0.4f, 0.4f, 1};

    void InitPiecesSlots();
    /// Slides the line by all that the finger has moved since it came down.
    void Move(Vec2 moveVector);
    /// Ends the slide and snaps the pieces onto the cells that it has given them.
    void Release();
    /// The first run of four or more equal pieces, or nothing. Empty cells do not break a run.
    std::vector<PieceController*> FindPiecesMatch() const;

private:
    void Update() override;
    /// The way from one cell to the next, as a unit vector.
    Vec2 Forward() const;
    void ShowWrapAround(const std::vector<PieceSlotController*>& cells, float overshoot);

    Handle<Image> image;
    Color baseColor;
    /// While a piece slides out at one end, its double slides in at the other.
    Handle<PieceController> leavingPiece, enteringDouble;
};

} // namespace qv
