#pragma once

#include "platform/audio/SilentAudio.h"

#include <vector>

namespace qv {

/// Makes no sound, but remembers what it was last asked to play.
class RecordingAudio : public SilentAudio {
public:
    Voice Play(const Playback& playback) override
    {
        if (played.size() == CAPACITY)
            played.erase(played.begin(), played.begin() + CAPACITY / 2);
        played.push_back(playback);
        return SilentAudio::Play(playback);
    }

    /// Oldest first.
    std::vector<Playback> played;

private:
    static constexpr size_t CAPACITY = 4096;
};

} // namespace qv
