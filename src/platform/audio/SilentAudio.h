#pragma once

#include "engine/ports/AudioDevice.h"

namespace qv {

/// Stands in where there is no sound card.
class SilentAudio : public AudioDevice {
public:
    Voice Play(const Playback& /*playback*/) override { return ++lastVoice; }
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void Stop(Voice /*voice*/) override {}

private:
    Voice lastVoice = 0;
};

} // namespace qv
