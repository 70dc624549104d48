#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace qv {

class Image;
class PieceController;

/// A cell of the board. It holds at most one piece, lights up while that piece is part of a match, and
/// can be frozen, which keeps the piece in place when a line slides.
class PieceSlotController : public Component {
public:
    explicit PieceSlotController(Image& _image);

    /// Holds the cell's image. It lies in a layer below all cells, so that it never covers a neighbour's
    /// piece that slides or explodes over it.
    Handle<Object> backdrop;
    Handle<Object> frozenEffect;
    bool isMatch = false;
    bool isFrozen = false;

    /// None while the cell is empty.
    PieceController* Piece() const;
    /// Makes the piece this cell's. Its offset from the middle of its cell stays as it is.
    void Take(PieceController& piece);
    /// As a screen point.
    Vec2 Center() const { return Owner().WorldRect().Center(); }

    /// A match also melts the ice.
    void UpdateIsMatch(bool _isMatch);
    void Freeze() { SetFrozen(true); }
    void Clear();
    Task ColorBlink(Color color, float duration);
    /// Blows the piece up and removes it.
    Task ExplodeAnimation();

private:
    void SetFrozen(bool frozen);

    Handle<Image> image;
    Color baseColor;
    Color matchedColor;
};

} // namespace qv
