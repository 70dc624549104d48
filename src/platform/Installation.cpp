/*
 * Finds the game's folders through SDL and checks that the files named by three asset indexes
 * exist, stopping at the first that does not.
 */
#include "platform/Installation.h"

#include "platform/Sdl.h"
#include "platform/draw/PictureFile.h"

#include <fstream>

namespace qv::Installation {
namespace {

std::filesystem::path TakePath(char* path, std::string_view action)
{
    // The string is SDL's, so SDL_free must release it, which happens after the returned path has
    // copied it.
    const auto owned = Own<char>(
        path, [](char* text) { SDL_free(text); }, action);
    return owned.get();
}

void Require(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error(fmt::format("the asset {} is missing", file.string()));
}

void RequireListed(const std::filesystem::path& index, const std::filesystem::path& folder, const char* extension)
{
    Require(index);
    std::ifstream lines(index);
    // Only the text before the first space names the asset. Without a space, find gives npos and
    // substr keeps the whole line.
    for (std::string line; std::getline(lines, line);)
        Require(folder / (line.substr(0, line.find(' ')) + extension));
}

} // namespace

std::string Version()
{
    return QUORVANE_VERSION;
}

std::filesystem::path AssetFolder()
{
    return TakePath(SDL_GetBasePath(), "find the game's folder") / "assets";
}

std::filesystem::path DefaultDataFolder()
{
    return TakePath(SDL_GetPrefPath("", "Quorvane"), "find a folder for the saves");
}

void CheckAssets(const std::filesystem::path& folder)
{
    RequireListed(folder / "art.index", folder / "art", PictureFile::EXTENSION);
    RequireListed(folder / "sound.index", folder, ".ogg");
    RequireListed(folder / "files.index", folder, "");
}

} // namespace qv::Installation
