#pragma once

#include "engine/ports/Storage.h"

#include <filesystem>

namespace qv {

/// A folder on the disk. It is created by the first write.
class DiskStorage : public Storage {
public:
    /// Tests save often and fear no power cut, so they may do without flushing.
    enum class Flushing { asAsked, never };

    explicit DiskStorage(std::filesystem::path _folder, Flushing _flushing = Flushing::asAsked);

    std::string PathOf(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    std::string Read(std::string_view name) const override;
    void Write(std::string_view name, std::string_view text, Flush flush) override;
    std::string MoveAside(std::string_view name) override;

private:
    std::filesystem::path folder;
    Flushing flushing;
};

} // namespace qv
