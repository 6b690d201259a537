// Waits for one signal of a sender that another object owns. A plain
// signal wait never resumes when the owner destroys the sender first (a
// network manager deletes its replies with itself), and leaves the waiter's
// frame, timers included, pointing at freed memory.
#pragma once

#include <QCoreApplication>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <coroutine>

namespace zivazivu::sdk {

// Awaited as a named variable (`co_await wait;`). Resumes from the event
// loop, never inside the sender's signal or destructor, after the signal or
// the sender's destruction; the sender may be gone by then either way.
template <class Sender, class Signal> class SenderWait {
public:
    SenderWait(Sender* sender, Signal signal)
        : m_sender(sender)
        , m_signal(signal) {}
    SenderWait(const SenderWait&) = delete;
    SenderWait& operator=(const SenderWait&) = delete;
    ~SenderWait() { disconnect(); }

    // Holds the wait by plain pointer: g++ 12 copies and destroys the
    // awaiter of a co_await more than once.
    struct Awaiter {
        SenderWait* wait;
        bool await_ready() const noexcept { return wait->m_sender.isNull(); }
        void await_suspend(std::coroutine_handle<> waiter) { wait->suspend(waiter); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter{this}; }

private:
    void suspend(std::coroutine_handle<> waiter) {
        m_fired = QObject::connect(m_sender.data(), m_signal, m_sender.data(),
                                   [this, waiter] { end(waiter); });
        m_gone = QObject::connect(m_sender.data(), &QObject::destroyed,
                                  QCoreApplication::instance(), [this, waiter] { end(waiter); });
    }
    void disconnect() {
        QObject::disconnect(m_fired);
        QObject::disconnect(m_gone);
    }
    void end(std::coroutine_handle<> waiter) {
        disconnect();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    QPointer<Sender> m_sender;
    Signal m_signal;
    QMetaObject::Connection m_fired;
    QMetaObject::Connection m_gone;
};

// A reply that its caller frees once done with it, unless its manager has
// destroyed it first.
class OwnedReply {
public:
    explicit OwnedReply(QNetworkReply* reply)
        : m_reply(reply) {}
    OwnedReply(const OwnedReply&) = delete;
    OwnedReply& operator=(const OwnedReply&) = delete;
    // The reply announces its end from inside its own signal: free it later.
    ~OwnedReply() {
        if (m_reply)
            m_reply->deleteLater();
    }

    QNetworkReply* get() const { return m_reply.data(); }
    QNetworkReply* operator->() const { return m_reply.data(); }

    // False once the manager destroyed the reply.
    explicit operator bool() const { return !m_reply.isNull(); }

    // Waits for the reply to finish or to be destroyed.
    auto finished() const { return SenderWait(m_reply.data(), &QNetworkReply::finished); }

private:
    QPointer<QNetworkReply> m_reply;
};

} // namespace zivazivu::sdk
