// A one-shot event that any number of coroutines can wait for: the
// waiters resume, in the order they came, when it completes.
#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace zivazivu {

class SharedCompletion {
public:
    bool done() const { return m_done; }

    void complete() {
        m_done = true;
        for (std::coroutine_handle<> waiter : std::exchange(m_waiters, {}))
            waiter.resume();
    }

    auto wait() {
        struct Awaiter {
            SharedCompletion& event;
            bool await_ready() const noexcept { return event.m_done; }
            void await_suspend(std::coroutine_handle<> handle) {
                event.m_waiters.push_back(handle);
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

private:
    bool m_done = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace zivazivu
