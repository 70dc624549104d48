#pragma once

#include "engine/async/Failures.h"
#include "engine/scene/Component.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace qv {

/// Unwinds a sequence whose wait was cancelled. It is no `std::exception`, so that code which handles
/// failures lets it pass, and it is never reported.
struct Cancelled {};

namespace detail {

/// Resumes a sequence and then, in a loop instead of on the stack, each awaiter that its end releases.
void Resume(std::coroutine_handle<> sequence);
void ResumeNext(std::coroutine_handle<> awaiter);

struct Outcome {
    ~Outcome()
    {
        if (failure)
            Failures::Report(failure);
    }

    bool done = false;
    std::exception_ptr failure;
    std::coroutine_handle<> awaiter;
};

template <class T> struct OutcomeOf : Outcome {
    std::optional<T> value;
};
template <> struct OutcomeOf<void> : Outcome {
};

template <class T> struct Returner {
    void return_value(T value) { outcome->value.emplace(std::move(value)); }
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};
template <> struct Returner<void> {
    void return_void() {}
    std::shared_ptr<OutcomeOf<void>> outcome = std::make_shared<OutcomeOf<void>>();
};

} // namespace detail

/// A sequence: a coroutine that starts at once and runs to its end whether or not anyone keeps or awaits
/// its task. A failure ends it and passes to its one awaiter, or to `Failures` when there is none. A
/// sequence that is a method of a component keeps that component's memory alive.
///
/// Take parameters by value or by handle. Never write a capturing lambda or a braced aggregate inside a
/// `co_await` expression, where g++ 12 destroys it twice: name it on the line before. Nor await inside the
/// condition of an `if` or `switch`, for which it can lay out the frame wrongly.
template <class T> class TaskOf {
public:
    class promise_type : public detail::Returner<T> {
    public:
        promise_type() = default;
        template <class Self, class... Args> explicit promise_type(Self& self, Args&...)
        {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>)
                component = self.shared_from_this();
        }

        TaskOf get_return_object() { return TaskOf(this->outcome); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept
        {
            this->outcome->done = true;
            if (this->outcome->awaiter)
                detail::ResumeNext(this->outcome->awaiter);
            return {};
        }
        void unhandled_exception() { this->outcome->failure = std::current_exception(); }

    private:
        std::shared_ptr<const Component> component;
    };

    bool IsDone() const { return outcome->done; }

    bool await_ready() const { return outcome->done; }
    void await_suspend(std::coroutine_handle<> awaiter) const { outcome->awaiter = awaiter; }
    T await_resume() const
    {
        if (outcome->failure)
            std::rethrow_exception(std::exchange(outcome->failure, nullptr));
        if constexpr (!std::is_void_v<T>)
            return std::move(*outcome->value);
    }

private:
    explicit TaskOf(std::shared_ptr<detail::OutcomeOf<T>> _outcome) : outcome(std::move(_outcome)) {}

    std::shared_ptr<detail::OutcomeOf<T>> outcome;
};

using Task = TaskOf<void>;

/// A sequence that has already ended.
inline Task DoNothing()
{
    co_return;
}

} // namespace qv
