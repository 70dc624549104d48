/*
 * Passes each line with its level to one sink shared by the program, or to standard error while
 * none is set.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

namespace qv::Log {
namespace {

Sink currentSink;

void Write(Level level, std::string_view line)
{
    if (currentSink)
        currentSink(level, line);
    else
        WriteToStandardError(level, line);
}

} // namespace

void Info(std::string_view line)
{
    Write(Level::info, line);
}

void Warning(std::string_view line)
{
    Write(Level::warning, line);
}

void Error(std::string_view line)
{
    Write(Level::error, line);
}

void Exception(const std::exception& failure)
{
    Write(Level::exception, failure.what());
}

void SetSink(Sink sink)
{
    currentSink = std::move(sink);
}

void WriteToStandardError(Level level, std::string_view line)
{
    // Indexed by the numeric value of Level, so the order must match the enum; at throws for a
    // value beyond the list.
    static constexpr std::array LEVEL_NAMES{"info", "warning", "error", "exception"};
    // fmt::print would throw when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}: {}\n", LEVEL_NAMES.at(static_cast<size_t>(level)), line).c_str(), stderr);
}

} // namespace qv::Log
