#pragma once

#include "engine/ports/AudioDevice.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace qv {

/// Names a baked sound.
struct AudioClip {
    /// Throws when there is no sound of that name.
    static AudioClip Named(std::string_view name);
    /// Makes the sounds of a baked index known: one "name seconds" to a line.
    static void AddIndex(std::string_view index);

    std::string name;
    /// In seconds.
    float length = 0;
};

/// Plays one clip at a time. Playing again starts it over.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip _clip, bool _loop = false) : clip(std::move(_clip)), loop(_loop) {}

    /// These take effect with the next play.
    AudioClip clip;
    bool loop;
    float pitch = 1;

    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    /// True during the delay as well.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float _volume);
    bool IsMuted() const { return muted; }
    void SetMuted(bool _muted);

private:
    float Gain() const { return muted ? 0 : volume; }
    void ApplyGain();

    AudioDevice::Voice voice = 0;
    double endTime = 0;
    float volume = 1;
    bool muted = false;
};

} // namespace qv
