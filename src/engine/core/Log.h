#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The log. Lines go to standard error unless a sink is set.
namespace qv::Log {

enum class Level { info, warning, error, exception };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(const std::exception& failure);

/// An empty sink restores standard error.
void SetSink(Sink sink);
void WriteToStandardError(Level level, std::string_view line);

} // namespace qv::Log
