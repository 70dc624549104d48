#pragma once

#include "engine/async/Wait.h"
#include "engine/draw/Sprite.h"
#include "game/core/GameComponent.h"

#include <array>

namespace qv {

class Image;
class PieceSlotController;
class Ressources;

/// A piece on the board, a child of the cell that holds it. Its kind is its sprite: that of one of the
/// hero's powers, or a filler. Enemies can fog it, make it bite or kill it.
class PieceController : public GameComponent {
public:
    static constexpr Milliseconds FALL_TIME = 200ms;

    /// The filler kinds, which do nothing when matched.
    static std::array<Sprite, 4> PointSprites(const Ressources& ressources);

    Handle<Image> image;
    Handle<Object> biteImage;
    Handle<Object> fogImage;

    /// Change it through `SetSprite`.
    Sprite sprite;
    /// It is no filler. That goes for a killed piece too.
    bool isActionSprite = false;
    /// Matching it hurts the hero.
    bool willBite = false;
    /// Its place among the movable cells of its line when the slide began.
    int initialParentIndex = 0;

    PieceSlotController& Slot() const;
    void SetSprite(Sprite _sprite);
    Sprite GetRandomPieceSprite() const;
    bool IsSpriteAPoint() const;
    /// Takes on the look of another piece, marks included.
    void Imitate(const PieceController& other);
    /// Drops from where it is into its cell.
    void Fall();

    void WillBite();
    void Fog();
    /// Turns it into a red cross, which matches nothing.
    void Dead();
};

} // namespace qv
