// Lets one coroutine at a time through, in arrival order: the queued steps
// of a client handle one request (or one failure) before the next.
//
// The gate may go before its passes and waiters (a client deleted while
// requests are under way): passes and resumed waiters share its queue, a
// pass of a closed gate releases nothing, and its waiters resume from the
// event loop without a pass.
#pragma once

#include <QCoreApplication>

#include <coroutine>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace zivazivu {

class RequestGate {
    struct Queue : std::enable_shared_from_this<Queue> {
        bool open = true;
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiting;

        void release() {
            if (!open)
                return;
            if (waiting.empty()) {
                busy = false;
                return;
            }
            const std::coroutine_handle<> next = waiting.front();
            waiting.pop_front();
            next.resume();
        }
    };

public:
    class Pass {
    public:
        explicit Pass(std::shared_ptr<Queue> queue)
            : m_queue(std::move(queue)) {}
        Pass(Pass&& other) noexcept
            : m_queue(std::exchange(other.m_queue, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass() {
            if (m_queue)
                m_queue->release();
        }

    private:
        std::shared_ptr<Queue> m_queue;
    };

    // Holds the queue by plain pointer: g++ 12 copies and destroys the
    // awaiter of a co_await more than once. A waiter resumed by a closing
    // gate is kept alive by the resumption itself.
    class Awaiter {
    public:
        explicit Awaiter(Queue& queue)
            : m_queue(&queue) {}
        bool await_ready() {
            if (m_queue->busy)
                return false;
            m_queue->busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { m_queue->waiting.push_back(waiter); }
        std::optional<Pass> await_resume() {
            if (!m_queue->open)
                return std::nullopt;
            return Pass(m_queue->shared_from_this());
        }

    private:
        Queue* m_queue;
    };

    RequestGate() = default;
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;
    ~RequestGate() {
        m_queue->open = false;
        for (const std::coroutine_handle<> waiter : std::exchange(m_queue->waiting, {}))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [queue = m_queue, waiter] { waiter.resume(); },
                Qt::QueuedConnection);
    }

    // co_await gate.enter() gives a pass, or none once the gate has gone; the
    // next waiter enters when the pass goes.
    Awaiter enter() { return Awaiter(*m_queue); }

private:
    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
};

} // namespace zivazivu
