// A limit on how long a caller waits for a task. The task is not cancelled
// when the limit passes: it runs on and its outcome is dropped.
#pragma once

#include "core/clock.h"
#include "services/service_failure.h"

#include <QCoroTask>

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace zivazivu::rest {
namespace detail {

template <class T> struct Race {
    bool settled = false;
    bool timedOut = false;
    std::exception_ptr error;
    std::optional<T> value;
    std::coroutine_handle<> waiter;

    void settle() {
        settled = true;
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

// Holds the race by plain pointer: g++ 12 destroys the awaiter temporary of
// a co_await twice, which a shared pointer would not survive.
template <class T> struct RaceAwaiter {
    Race<T>* race;
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> handle) { race->waiter = handle; }
    void await_resume() const noexcept {}
};

template <class T> QCoro::Task<void> runInto(QCoro::Task<T> task, std::shared_ptr<Race<T>> race) {
    try {
        T value = co_await std::move(task);
        if (!race->settled) {
            race->value = std::move(value);
            race->settle();
        }
    } catch (...) {
        if (!race->settled) {
            race->error = std::current_exception();
            race->settle();
        }
    }
}

} // namespace detail

// The task's result, or TimeLimitFailure when it has none within limit.
template <class T>
QCoro::Task<T> withTimeLimit(QCoro::Task<T> task, std::chrono::milliseconds limit) {
    auto race = std::make_shared<detail::Race<T>>();
    auto runner = detail::runInto(std::move(task), race);
    auto deadline = Clock::instance().callAfter(limit, [race] {
        if (!race->settled) {
            race->timedOut = true;
            race->settle();
        }
    });
    co_await detail::RaceAwaiter<T>{race.get()};
    if (race->timedOut)
        throw TimeLimitFailure(limit);
    if (race->error)
        std::rethrow_exception(race->error);
    co_return std::move(*race->value);
}

} // namespace zivazivu::rest
