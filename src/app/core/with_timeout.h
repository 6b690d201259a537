// Bounds the wait for a task: the caller gets the task's result, or a
// TimeoutError once the limit of the process clock has passed. A task that
// loses the race runs on and its result is dropped.
#pragma once

#include "core/clock.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace zivazivu {

class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(std::chrono::milliseconds limit)
        : std::runtime_error("no answer within " + std::to_string(limit.count()) + " ms") {}
};

namespace detail {

// Shared by runRace and the waiting caller. After a timeout it outlives the caller, because
// runRace holds it until the task ends.
template <class T> struct RaceState {
    // A void task has no value to store, so a bool fills the place.
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
    bool timedOut = false;
    std::coroutine_handle<> waiter;
    std::unique_ptr<ScheduledCall> timer;

    void wake() {
        // The handle is cleared before resuming, so a second wake cannot resume the same coroutine
        // again.
        if (waiter)
            std::exchange(waiter, {}).resume();
    }
};

template <class T>
QCoro::Task<void> runRace(QCoro::Task<T> task, std::shared_ptr<RaceState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            state->value = co_await std::move(task);
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (!state->timedOut)
        state->wake();
}

template <class T> struct RaceAwaiter {
    std::shared_ptr<RaceState<T>> state;
    bool await_ready() const noexcept { return state->done || state->timedOut; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiter = handle; }
    void await_resume() const noexcept {}
};

} // namespace detail

template <class T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit) {
    auto state = std::make_shared<detail::RaceState<T>>();
    // A QCoro task starts at once and runs on when its Task object is dropped, so the return value
    // can be discarded. A task that finishes without suspending has already set done and needs no
    // timer.
    detail::runRace(std::move(task), state);
    if (!state->done) {
        // The state owns the timer, so a strong pointer in the callback would form a cycle.
        state->timer = Clock::instance().callAfter(limit, [weak = std::weak_ptr(state)] {
            if (auto alive = weak.lock(); alive && !alive->done) {
                alive->timedOut = true;
                alive->wake();
            }
        });
        co_await detail::RaceAwaiter<T>{state};
    }
    // On a timeout this runs inside the timer's own callback, so the throw comes before the timer
    // is reset.
    if (!state->done)
        throw TimeoutError(limit);
    state->timer.reset();
    if (state->error)
        std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*state->value);
}

} // namespace zivazivu
