#pragma once

#include <filesystem>
#include <span>

namespace qv {

/// A file's bytes as memory. The system reads only the parts that are looked at.
class MappedFile {
public:
    /// Throws when the file cannot be read.
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(start), size}; }

private:
    size_t size;
    void* start = nullptr;
};

} // namespace qv
