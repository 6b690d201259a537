// A FakeHttpServer on a thread of its own, so that a test may hold its own
// thread still, its event loop not turning, while requests are answered.
#pragma once

#include "support/fake_http_server.h"

#include <QObject>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <functional>

namespace zivazivu::testing {

class ThreadedHttpServer {
public:
    ThreadedHttpServer();
    ~ThreadedHttpServer();
    ThreadedHttpServer(const ThreadedHttpServer&) = delete;
    ThreadedHttpServer& operator=(const ThreadedHttpServer&) = delete;

    QUrl url(const QString& pathAndQuery) const;
    // Runs `work` with the server on its own thread and waits for it: its
    // scripts and records are reached only through here.
    void with(const std::function<void(FakeHttpServer&)>& work);
    // Blocks the calling thread, without turning its event loop, until
    // `count` more requests have been answered; false after `timeout`.
    [[nodiscard]] bool waitForAnswers(int count,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    QThread m_thread;
    QObject m_context;
    FakeHttpServer* m_server = nullptr;
    QSemaphore m_answered;
};

} // namespace zivazivu::testing
