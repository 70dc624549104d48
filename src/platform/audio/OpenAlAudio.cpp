/*
 * Plays sounds through OpenAL in one of two ways: a small file without a delay is decoded into a
 * buffer that later plays share, and anything else is streamed in chunks queued on its source.
 * Play files each source under a voice number, and Tend tops up the streams and erases the sources
 * that have ended. For speakers a thread calls Tend periodically, and the mutex keeps it apart
 * from Play, SetGain and Stop. A loopback device has no such thread, so Mix calls Tend between
 * blocks.
 */
#include "platform/audio/OpenAlAudio.h"

#include "platform/audio/OggFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace qv {
namespace {

constexpr std::uintmax_t LARGEST_CACHED_FILE = 40'000;
constexpr std::int64_t CHUNK_FRAMES = 8192;
constexpr int QUEUED_CHUNKS = 4;
// At 44100 Hz and pitch 1 a chunk lasts about 186 ms, so even the single one that Play queues
// outlives this period.
constexpr std::chrono::milliseconds TENDING_PERIOD(80);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...)
{
}

/// Without a sound card the sound libraries would each print their own complaints on the terminal; the
/// game says it once, in its own log. A log level set by the player still holds.
void QuietenTheSoundLibraries()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The handler lasts as long as the library stays loaded, so it is loaded here for good.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(&IgnoreAlsaMessage);
    }
}

ALuint MakeBuffer(const OggFile& file, const std::vector<std::int16_t>& samples)
{
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.Rate());
    return buffer;
}

} // namespace

struct OpenAlAudio::Device {
    ~Device()
    {
        // Deleting buffers needs the current context, so they go first, then the context, and the
        // device last. Either pointer is null if the constructor threw before setting it.
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> buffers;
};

struct OpenAlAudio::Source {
    Source() { alGenSources(1, &id); }
    ~Source()
    {
        // Stopping marks all queued chunks as processed, so a stream can drop every one. A cached
        // buffer is left alone, as Device owns it.
        alSourceStop(id);
        if (stream)
            DropPlayedChunks();
        alDeleteSources(1, &id);
    }

    int Query(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    void DropPlayedChunks() const
    {
        for (int left = Query(AL_BUFFERS_PROCESSED); left > 0; --left) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    /// Also starts the stream, at first and after it has run dry.
    void Feed(int chunks)
    {
        const bool wasPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
        // A source that has run dry still holds its old chunks, and would play them again if they
        // were not dropped before the restart.
        DropPlayedChunks();
        for (int queued = Query(AL_BUFFERS_QUEUED); queued < chunks; ++queued) {
            // With 10000 silent frames left, the first chunk is 8192 frames of silence, and the
            // second is 1808 of silence and 6384 decoded.
            const std::int64_t silence = std::min(silentFrames, CHUNK_FRAMES);
            silentFrames -= silence;
            auto samples = stream->Read(CHUNK_FRAMES - silence, loop);
            samples.insert(samples.begin(), silence * stream->Channels(), 0);
            if (samples.empty())
                break;
            const ALuint buffer = MakeBuffer(*stream, samples);
            alSourceQueueBuffers(id, 1, &buffer);
        }
        if (!wasPlaying && Query(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(id);
    }

    ALuint id = 0;
    std::optional<OggFile> stream;
    std::int64_t silentFrames = 0;
    bool loop = false;
};

OpenAlAudio::OpenAlAudio(std::filesystem::path _assetFolder, Output output)
    : assetFolder(std::move(_assetFolder)), device(std::make_unique<Device>())
{
    constexpr std::array<ALCint, 7> LOOPBACK_FORMAT{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0};
    const bool loopback = output == Output::loopback;
    QuietenTheSoundLibraries();
    device->handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device->handle)
        device->context = alcCreateContext(device->handle, loopback ? LOOPBACK_FORMAT.data() : nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context))
        throw std::runtime_error("there is no sound device");
    if (!loopback)
        streamer = std::jthread([this](const std::stop_token& stop) { TendUntilStopped(stop); });
}

// Members go in reverse order of declaration: the thread is stopped and joined, then the sources
// are deleted, and the device goes after them. Sources need its context, and a buffer cannot be
// deleted while a source uses it.
OpenAlAudio::~OpenAlAudio() = default;

AudioDevice::Voice OpenAlAudio::Play(const Playback& playback)
{
    const std::scoped_lock lock(mutex);
    const std::filesystem::path path = assetFolder / (playback.clip + ".ogg");
    auto source = std::make_unique<Source>();
    alSourcef(source->id, AL_GAIN, std::max(playback.gain, 0.0f));
    alSourcef(source->id, AL_PITCH, playback.pitch);

    // A delay needs a stream even for a small file, since the silence cannot go into a shared
    // buffer.
    if (playback.delaySeconds > 0 || std::filesystem::file_size(path) > LARGEST_CACHED_FILE) {
        const int rate = source->stream.emplace(path).Rate();
        // Pitch shortens the silence as well, so half a second at pitch 2 and 44100 Hz takes 44100
        // frames.
        source->silentFrames = std::llround(std::max(playback.delaySeconds, 0.0f) * playback.pitch * rate);
        source->loop = playback.loop;
        // Enough to last until the streaming thread next comes by.
        source->Feed(1);
    } else {
        alSourcei(source->id, AL_BUFFER, static_cast<ALint>(CachedBuffer(playback.clip, path)));
        alSourcei(source->id, AL_LOOPING, playback.loop);
        alSourcePlay(source->id);
    }
    sources[++lastVoice] = std::move(source);
    return lastVoice;
}

void OpenAlAudio::SetGain(Voice voice, float gain)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = sources.find(voice); found != sources.end())
        alSourcef(found->second->id, AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlAudio::Stop(Voice voice)
{
    const std::scoped_lock lock(mutex);
    sources.erase(voice);
}

void OpenAlAudio::SetPaused(bool paused)
{
    // Pausing the device leaves its sources in the playing state, so Tend does not take them for
    // ended.
    if (paused)
        alcDevicePauseSOFT(device->handle);
    else
        alcDeviceResumeSOFT(device->handle);
}

std::vector<float> OpenAlAudio::Mix(int frames)
{
    constexpr int BLOCK = 2048;
    std::vector<float> samples(frames);
    // Short blocks let Tend refill the streams in between: 5000 frames are rendered as 2048, 2048
    // and 904.
    for (int done = 0; done < frames; done += BLOCK) {
        alcRenderSamplesSOFT(device->handle, &samples[done], std::min(BLOCK, frames - done));
        Tend();
    }
    return samples;
}

unsigned OpenAlAudio::CachedBuffer(const std::string& clip, const std::filesystem::path& path)
{
    if (!device->buffers.contains(clip)) {
        OggFile file(path);
        device->buffers[clip] = MakeBuffer(file, file.Read(file.Frames(), false));
    }
    return device->buffers[clip];
}

void OpenAlAudio::Tend()
{
    for (const auto& [voice, source] : sources)
        if (source->stream)
            source->Feed(QUEUED_CHUNKS);
    // A stream that still holds chunks has only just run dry.
    std::erase_if(sources, [](const auto& entry) {
        const Source& source = *entry.second;
        // Feed has just dropped the played chunks and queued what was left, so an empty queue
        // means that the stream has been heard to its end. A cached sound is judged by its state
        // instead.
        return source.stream ? source.Query(AL_BUFFERS_QUEUED) == 0 : source.Query(AL_SOURCE_STATE) != AL_PLAYING;
    });
}

void OpenAlAudio::TendUntilStopped(const std::stop_token& stop)
{
    std::condition_variable_any alarm;
    std::unique_lock lock(mutex);
    // The wait releases the mutex, so voices can be started and stopped meanwhile, and holds it
    // again for Tend. A stop request ends the wait at once instead of after the period.
    while (!alarm.wait_for(lock, stop, TENDING_PERIOD, [&stop] { return stop.stop_requested(); }))
        Tend();
}

} // namespace qv
