// Lets one coroutine at a time through, in arrival order: the queued steps
// of a client handle one request (or one failure) before the next.
#pragma once

#include <coroutine>
#include <deque>

namespace zivazivu {

class RequestGate {
public:
    class Pass {
    public:
        explicit Pass(RequestGate& gate)
            : m_gate(&gate) {}
        Pass(Pass&& other) noexcept
            : m_gate(std::exchange(other.m_gate, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass() {
            if (m_gate)
                m_gate->release();
        }

    private:
        RequestGate* m_gate;
    };

    class Awaiter {
    public:
        explicit Awaiter(RequestGate& gate)
            : m_gate(gate) {}
        bool await_ready() {
            if (m_gate.m_busy)
                return false;
            m_gate.m_busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { m_gate.m_waiting.push_back(waiter); }
        Pass await_resume() { return Pass(m_gate); }

    private:
        RequestGate& m_gate;
    };

    // co_await gate.enter() gives a pass; the next waiter enters when it goes.
    Awaiter enter() { return Awaiter(*this); }

private:
    void release() {
        if (m_waiting.empty()) {
            m_busy = false;
            return;
        }
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        next.resume();
    }

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

} // namespace zivazivu
