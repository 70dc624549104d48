#pragma once

#include "engine/draw/Animator.h"

/// The movements that the hero and the enemies share. Each takes the share of its clip that has been played.
namespace qv::Poses {

Pose Walk(float share);
/// A thrust up the screen for a direction of 1, and down it for -1.
Pose Lunge(float share, float direction);
Pose Flinch(float share);
/// The hero topples over and stays there.
Pose Collapse(float share);
/// An enemy swells, flattens and fades.
Pose Perish(float share);

} // namespace qv::Poses
