// Awaiting several requests that run together: each outcome is kept so that
// every request is over before the first failure is raised.
#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

template <class T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <class T> QCoro::Task<Outcome<T>> settle(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

// The value, or the kept failure raised again.
template <class T> T take(Outcome<T>& outcome) {
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
    return std::move(*outcome.value);
}

// The list, or an empty one when its request failed.
template <class T> QCoro::Task<std::vector<T>> orEmpty(QCoro::Task<std::vector<T>> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return std::vector<T>{};
    }
}

// The flag, or false when its request failed.
inline QCoro::Task<bool> orFalse(QCoro::Task<bool> task) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return false;
    }
}

} // namespace zivazivu
