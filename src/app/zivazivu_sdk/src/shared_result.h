// One asynchronous result that any number of coroutines wait for: the
// action runs once, and every waiter receives its value or its failure.
#pragma once

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zivazivu::sdk {

template <class T> class SharedResult {
    struct State {
        bool done = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        std::vector<std::function<void()>> completions;
    };

    // A plain pointer: this compiler destroys the awaiter temporary of a
    // co_await twice, which a shared pointer would not survive.
    struct Awaiter {
        State* state;
        bool await_ready() const { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        void await_resume() const {}
    };

public:
    // Starts the task at once; it runs to its end even when nobody waits.
    explicit SharedResult(QCoro::Task<T> task)
        : m_state(std::make_shared<State>()) {
        // A task dropped before its end runs on and frees itself when done.
        QCoro::Task<void> driver = drive(std::move(task), m_state);
    }

    bool isDone() const { return m_state->done; }
    bool sameAs(const SharedResult& other) const { return m_state == other.m_state; }

    // Runs once the result is there (at once when it already is).
    void onDone(std::function<void()> completion) const {
        if (m_state->done)
            completion();
        else
            m_state->completions.push_back(std::move(completion));
    }

    QCoro::Task<T> wait() const {
        const std::shared_ptr<State> state = m_state;
        co_await Awaiter{state.get()};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return T(*state->value);
    }

private:
    static QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else {
                // Not inside emplace(): this compiler destroys the temporaries
                // of a co_await expression that throws.
                T value = co_await std::move(task);
                state->value.emplace(std::move(value));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        // Completions first: they tidy up what the waiters may look at next.
        for (const auto& completion : std::exchange(state->completions, {}))
            completion();
        for (const std::coroutine_handle<> waiter : std::exchange(state->waiters, {}))
            waiter.resume();
    }

    std::shared_ptr<State> m_state;
};

} // namespace zivazivu::sdk
