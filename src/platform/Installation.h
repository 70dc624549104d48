#pragma once

#include <filesystem>
#include <string>

/// What the game is on this machine, and where its files lie.
namespace qv::Installation {

std::string Version();
/// The baked assets, beside the executable.
std::filesystem::path AssetFolder();
/// The system's folder for this player's data.
std::filesystem::path DefaultDataFolder();
/// Throws for the first asset that is missing.
void CheckAssets(const std::filesystem::path& folder);

} // namespace qv::Installation
