#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace qv {

/// Decodes a sound file bit by bit.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();

    int Channels() const;
    int Rate() const;
    std::int64_t Frames() const;
    /// That many frames, or fewer at the end. A loop has no end.
    std::vector<std::int16_t> Read(std::int64_t frames, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file;
};

} // namespace qv
