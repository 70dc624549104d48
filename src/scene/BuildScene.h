#pragma once

namespace qv {

struct SceneOptions {
    /// Adds the developer's controls.
    bool debug = false;
};

/// Fills the current engine's empty scene with the whole game, which starts itself on the first frame.
/// Throws when an asset is missing or bad.
void BuildScene(const SceneOptions& options);

} // namespace qv
