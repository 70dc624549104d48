#pragma once

#include "engine/draw/Animator.h"

namespace qv {

/// One look of the hero.
struct Skin {
    /// Its identity in saves and the key of its name.
    std::string ID;
    AnimatorController animator;
    Sprite sprite;
    Sprite presentationSprite;
};

} // namespace qv
