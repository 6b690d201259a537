/*
 * Keeps the HTTP server on a worker thread and sends work to it through blocking queued calls.
 * Such a call made from the worker thread itself would deadlock.
 */
#include "support/threaded_http_server.h"

namespace zivazivu::testing {

ThreadedHttpServer::ThreadedHttpServer() {
    m_context.moveToThread(&m_thread);
    m_thread.start();
    // Empty work makes the server exist before the constructor returns, so url() has one to ask.
    with([](FakeHttpServer&) {});
}

ThreadedHttpServer::~ThreadedHttpServer() {
    // The server is deleted on its own thread, while that thread's event loop still turns.
    QMetaObject::invokeMethod(
        &m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QUrl ThreadedHttpServer::url(const QString& pathAndQuery) const {
    return m_server->url(pathAndQuery);
}

void ThreadedHttpServer::with(const std::function<void(FakeHttpServer&)>& work) {
    QMetaObject::invokeMethod(
        &m_context,
        [this, &work] {
            if (!m_server) {
                m_server = new FakeHttpServer;
                QObject::connect(m_server, &FakeHttpServer::requestReceived, m_server,
                                 [this] { m_answered.release(); });
            }
            work(*m_server);
        },
        Qt::BlockingQueuedConnection);
}

bool ThreadedHttpServer::waitForAnswers(int count, std::chrono::milliseconds timeout) {
    // Success uses up `count` permits: after three requests, waiting for two leaves one. A
    // time-out takes none.
    return m_answered.tryAcquire(count, static_cast<int>(timeout.count()));
}

} // namespace zivazivu::testing
