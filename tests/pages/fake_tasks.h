// Tasks that answer at once, fail at once, or wait on the process clock
// longer than any limit under test.
#pragma once

#include "core/clock.h"

#include <QCoroTask>

#include <chrono>
#include <exception>

namespace zivazivu::testing {

template <class T> QCoro::Task<T> answer(T value) {
    co_return value;
}

template <class T> QCoro::Task<T> failWith(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return T{};
}

inline QCoro::Task<void> done() {
    co_return;
}

template <class T> QCoro::Task<T> hang() {
    co_await Clock::instance().sleep(std::chrono::hours(1));
    co_return T{};
}

} // namespace zivazivu::testing
