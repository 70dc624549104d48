#pragma once

#include <cstdint>
#include <map>

namespace qv {

class Wait;

/// Keeps the waiting sequences and resumes them when their time has come, earliest first.
class Scheduler {
public:
    void Add(Wait& wait);
    /// Waits added from here on end in a later frame.
    void BeginFrame() { ++frame; }
    void ResumeDue();
    /// Lasting waits only with `lastingToo`.
    void CancelAll(bool lastingToo);
    int WaitingCount() const { return static_cast<int>(waiting.size()); }

private:
    struct Entry {
        Wait* wait;
        std::uint64_t frame;
    };

    std::multimap<double, Entry> waiting;
    std::uint64_t frame = 0;
};

} // namespace qv
