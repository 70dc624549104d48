/*
 * Wraps vorbisfile to decode a sound into interleaved 16-bit samples, each Read going on where the
 * last one ended.
 */
#include "platform/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>
#include <utility>

namespace qv {

OggFile::OggFile(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>())
{
    if (ov_fopen(path.c_str(), file.get()) != 0)
        throw std::runtime_error("cannot read the sound " + path.string());
}

OggFile::~OggFile()
{
    ov_clear(file.get());
}

int OggFile::Channels() const
{
    return ov_info(file.get(), -1)->channels;
}

int OggFile::Rate() const
{
    return static_cast<int>(ov_info(file.get(), -1)->rate);
}

std::int64_t OggFile::Frames() const
{
    return ov_pcm_total(file.get(), -1);
}

std::vector<std::int16_t> OggFile::Read(std::int64_t frames, bool loop)
{
    constexpr int SAMPLE_BYTES = sizeof(std::int16_t);
    std::vector<std::int16_t> samples(frames * Channels());
    size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        // One call may decode less than was asked for, hence the loop. The length is in bytes:
        // with 200 samples wanted and 50 filled, it is 300.
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * SAMPLE_BYTES,
                                   std::endian::native == std::endian::big, SAMPLE_BYTES, 1, nullptr);
        if (bytes > 0) {
            filled += bytes / SAMPLE_BYTES;
            // Data since the last rewind allows another one. A rewind that is followed by no data
            // ends the read, so a loop without any sound cannot spin for ever.
            justRewound = false;
        } else if (!loop || std::exchange(justRewound, true) || ov_pcm_seek(file.get(), 0) != 0) {
            break;
        }
    }
    samples.resize(filled);
    return samples;
}

} // namespace qv
