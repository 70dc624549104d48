#pragma once

#include "engine/scene/Object.h"

#include <algorithm>

namespace qv {

/// Keeps the words of a black screen on the black: they fade out before it as it lifts and in after it as it
/// falls, so that they never float over the scene that shows through it. It sits on the black screen.
class WordsOnBlack : public Component {
public:
    explicit WordsOnBlack(std::vector<Handle<Object>> _words) : words(std::move(_words)) {}

    /// Below this opacity of the black the words are gone.
    static constexpr float THRESHOLD = 0.5f;

private:
    void Update() override
    {
        const float shown = std::clamp((Owner().alpha - THRESHOLD) / (1 - THRESHOLD), 0.0f, 1.0f);
        for (const Handle<Object>& word : words)
            word->alpha = shown;
    }

    std::vector<Handle<Object>> words;
};

} // namespace qv
