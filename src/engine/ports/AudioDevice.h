#pragma once

#include <string>

namespace qv {

/// Makes sound. It is only ever told things, so a game without a device behaves the same.
class AudioDevice {
public:
    /// Tells one playing sound from another. Never 0, and never used twice.
    using Voice = int;

    struct Playback {
        /// "sounds/<name>" or "music/<name>".
        std::string clip;
        float delaySeconds = 0;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    virtual ~AudioDevice() = default;

    virtual Voice Play(const Playback& playback) = 0;
    /// Both do nothing for a voice that has ended.
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace qv
