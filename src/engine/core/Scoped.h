#pragma once

#include <utility>

namespace qv {

/// Holds a flag set for as long as it lives, however its sequence ends.
class [[nodiscard]] ScopedFlag {
public:
    explicit ScopedFlag(bool& _flag) : flag(_flag) { flag = true; }
    ~ScopedFlag() { flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag;
};

/// Runs an action when its scope is left, however that happens. The action must not throw.
template <class Action> class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action _action) : action(std::move(_action)) {}
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action;
};

} // namespace qv
