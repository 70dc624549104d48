#pragma once

#include "game/core/GameComponent.h"

#include <vector>

namespace qv {

/// Keeps the achievement banner where it hides nothing that matters: the pop-ups on the screen, what is marked
/// `KeptInView`, the doors' signs and, in a fight, the enemies and the board. It tries its places in order and takes
/// the first that is clear, or else the one that covers least. On the screen the banner glides to its new place when a
/// pop-up comes in under it; before it comes in, it jumps there. It moves the banner up and down only: the slide in and
/// out is the game manager's.
class BannerPlacement : public GameComponent {
public:
    /// Marks of its places over a room and over everything else: the banner's picture is put with its
    /// middle at the height of a mark's middle.
    std::vector<Handle<Object>> overRooms, overMenus;
    /// The picture, which the banner's rectangle reaches past on the right.
    Handle<Object> plate;

    /// Jumps to the best place; called as the banner starts to slide in.
    void Settle();

private:
    void Update() override;
    /// How far the banner must move for its picture to stand at its best place.
    float OffsetToBest() const;
    std::vector<Rect> KeptClear() const;
};

} // namespace qv
