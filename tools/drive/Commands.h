#pragma once

#include <string>

namespace qv {

class HeadlessGame;

/// Carries out one line of a script. Throws when it is not understood or cannot be done.
void RunCommand(HeadlessGame& game, const std::string& line);
/// One line for each command.
std::string DescribeCommands();

} // namespace qv
