/*
 * Sorts reported exceptions: a cancellation is dropped, while a failure is counted and goes to the
 * handler, or to the log without one.
 */
#include "engine/async/Failures.h"

#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace qv::Failures {
namespace {

std::function<void(const std::exception&)> currentHandler;
int count = 0;

} // namespace

void SetHandler(std::function<void(const std::exception&)> handler)
{
    currentHandler = std::move(handler);
}

void Report(const std::exception_ptr& failure) noexcept
{
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        // Ended on purpose.
    } catch (const std::exception& error) {
        ++count;
        // The handler must not throw: an exception leaving this noexcept function ends the
        // program.
        if (currentHandler)
            currentHandler(error);
        else
            Log::Exception(error);
    }
}

int Count()
{
    return count;
}

void Reset()
{
    currentHandler = nullptr;
    count = 0;
}

} // namespace qv::Failures
