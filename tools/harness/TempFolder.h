#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace qv {

/// A new empty folder, removed with all in it when it goes out of scope.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::string pattern = parent / "quorvane-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!kept)
            std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    void Keep() { kept = true; }

private:
    std::filesystem::path path;
    bool kept = false;
};

} // namespace qv
