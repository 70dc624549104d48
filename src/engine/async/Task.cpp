/*
 * Runs sequences through one slot, which a finished sequence fills with its awaiter and the loop
 * empties before resuming it.
 */
#include "engine/async/Task.h"

namespace qv::detail {
namespace {

std::coroutine_handle<> released;

} // namespace

void Resume(std::coroutine_handle<> sequence)
{
    while (sequence) {
        sequence.resume();
        sequence = std::exchange(released, nullptr);
    }
}

void ResumeNext(std::coroutine_handle<> awaiter)
{
    released = awaiter;
}

} // namespace qv::detail
