#pragma once

#include <exception>
#include <functional>

/// Where a failure goes that nobody is there to catch: that of a sequence without an awaiter, or of a
/// handler called by the engine. The game carries on.
namespace qv::Failures {

/// Without a handler, failures are written to the log.
void SetHandler(std::function<void(const std::exception&)> handler);
void Report(const std::exception_ptr& failure) noexcept;
/// How many were reported since the engine was created.
int Count();
void Reset();

template <class Action> void Contain(const Action& action)
{
    try {
        action();
    } catch (...) {
        Report(std::current_exception());
    }
}

} // namespace qv::Failures
