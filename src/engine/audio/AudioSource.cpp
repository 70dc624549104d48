/*
 * Looks up baked sounds by name and plays them on the engine's audio device. Each source holds at
 * most one voice, with 0 for none, and judges by the clock rather than the device whether it has
 * ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

std::map<std::string, float, std::less<>> knownLengths;

AudioDevice& Device()
{
    return Engine::Current().ports.audio;
}

} // namespace

AudioClip AudioClip::Named(std::string_view name)
{
    const auto found = knownLengths.find(name);
    if (found == knownLengths.end())
        throw std::runtime_error(fmt::format("the sound '{}' is missing", name));
    return {found->first, found->second};
}

void AudioClip::AddIndex(std::string_view index)
{
    std::istringstream lines{std::string(index)};
    AudioClip read;
    // Reading ends at the first entry that does not parse, and a repeated name takes the later
    // length.
    while (lines >> read.name >> read.length)
        knownLengths[read.name] = read.length;
}

void AudioSource::PlayDelayed(float seconds)
{
    Stop();
    voice = Device().Play({clip.name, seconds, Gain(), pitch, loop});
    // A 3-second clip at pitch 2 after a delay of 1 ends 2.5 seconds from now.
    endTime = loop ? std::numeric_limits<double>::max() : Time::RealSinceStartup() + seconds + clip.length / pitch;
}

void AudioSource::Stop()
{
    if (voice != 0)
        Device().Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const
{
    return voice != 0 && Time::RealSinceStartup() < endTime;
}

void AudioSource::SetVolume(float _volume)
{
    volume = _volume;
    ApplyGain();
}

void AudioSource::SetMuted(bool _muted)
{
    muted = _muted;
    ApplyGain();
}

void AudioSource::ApplyGain()
{
    if (voice != 0)
        Device().SetGain(voice, Gain());
}

} // namespace qv
