#pragma once

#include "engine/ports/AudioDevice.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

/// Real sound. Short effects are decoded once and kept; all else is streamed by a thread. A delay is silence
/// at the head of the stream, so it is exact to the sample.
class OpenAlAudio : public AudioDevice {
public:
    /// A loopback device plays to `Mix` instead of to the speakers.
    enum class Output { speakers, loopback };
    static constexpr int LOOPBACK_RATE = 44100;

    /// Throws when there is no sound device.
    explicit OpenAlAudio(std::filesystem::path _assetFolder, Output output = Output::speakers);
    ~OpenAlAudio() override;

    Voice Play(const Playback& playback) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;

    void SetPaused(bool paused);
    /// The next frames of a loopback device, in mono.
    std::vector<float> Mix(int frames);

private:
    struct Device;
    struct Source;

    unsigned CachedBuffer(const std::string& clip, const std::filesystem::path& path);
    /// Feeds the streams and forgets the voices that have ended.
    void Tend();
    void TendUntilStopped(const std::stop_token& stop);

    std::filesystem::path assetFolder;
    std::unique_ptr<Device> device;
    std::mutex mutex;
    std::map<Voice, std::unique_ptr<Source>> sources;
    Voice lastVoice = 0;
    std::jthread streamer;
};

} // namespace qv
