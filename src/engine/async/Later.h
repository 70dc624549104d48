#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace qv {

/// The outcome of a call that runs away from the game's thread. What the call has to say waits beside its
/// outcome, to be logged on the game's thread as it takes the outcome, since the log belongs to that thread.
template <class T> struct Later {
    std::future<T> outcome;
    /// Complete once the outcome is ready.
    std::shared_ptr<const std::vector<std::string>> warnings;
};

} // namespace qv
