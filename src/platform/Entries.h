#pragma once

#include <filesystem>
#include <string>

namespace qv {

/// Whether something other than a plain file has the name: a folder, a pipe, a socket, a device or a link. A link
/// is looked at itself, wherever it leads.
bool IsNotAPlainFile(const std::filesystem::path& path);

/// Renames whatever has the name, a link itself and never what it leads to, to the same name followed by
/// ".damaged-<n>", with the first number that nothing has yet, and returns that ending. Throws when it cannot.
std::string SetAside(const std::filesystem::path& path);

} // namespace qv
