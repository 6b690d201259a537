/*
 * Answers HTTP requests from scripts keyed by method and path, and keeps a copy of each request it
 * handles. Tests fill the scripts first; m_server then passes each exchange to handle(), which
 * records the request, chooses a reply and emits requestReceived(). waitForRequests() relies on
 * that signal and on the size of m_requests, so recording has to come before emitting.
 */
#include "support/fake_http_server.h"

#include "http/reply_player.h"

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace zivazivu::testing {

FakeHttpServer::FakeHttpServer(QObject* parent)
    : FakeHttpServer(http::Limits(), parent) {}

FakeHttpServer::FakeHttpServer(http::Limits limits, QObject* parent)
    : QObject(parent)
    , m_server([this](http::Exchange& exchange) { handle(exchange); }, limits) {
    // Listening starts here, when m_scripts and m_requests, declared after m_server, already exist
    // for handle() to use.
    if (!m_server.listen())
        throw std::runtime_error("FakeHttpServer cannot listen: " +
                                 m_server.errorString().toStdString());
}

QUrl FakeHttpServer::url(const QString& pathAndQuery) const {
    return QUrl(baseUrl().toString() + pathAndQuery);
}

void FakeHttpServer::setReply(const QByteArray& method, const QString& path, FakeReply reply) {
    // Replaces an earlier persistent reply but leaves queued ones in place.
    m_scripts[{method, path}].persistent = std::move(reply);
}

void FakeHttpServer::enqueueReply(const QByteArray& method, const QString& path, FakeReply reply) {
    m_scripts[{method, path}].queued.push_back(std::move(reply));
}

std::vector<RecordedRequest> FakeHttpServer::requestsTo(const QByteArray& method,
                                                        const QString& path) const {
    std::vector<RecordedRequest> matching;
    for (const RecordedRequest& r : m_requests) {
        if (r.method == method && r.path == path)
            matching.push_back(r);
    }
    return matching;
}

FakeReply jsonReply(int status, QByteArrayView body, http::Headers extra) {
    extra.push_back({"Content-Type", "application/json"});
    return {status, std::move(extra), body.toByteArray()};
}

bool FakeHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    // The count covers requests since construction or the last reset(), so those already recorded
    // must be checked first: their signal has passed and would not wake the loop.
    if (m_requests.size() >= count)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &FakeHttpServer::requestReceived, &loop, [&] {
        if (m_requests.size() >= count)
            loop.quit();
    });
    timer.start(timeout);
    loop.exec();
    return m_requests.size() >= count;
}

void FakeHttpServer::reset() {
    m_scripts.clear();
    m_requests.clear();
}

void FakeHttpServer::handle(http::Exchange& exchange) {
    const RecordedRequest& request = exchange.request();
    m_requests.push_back(request);

    const auto script = m_scripts.find({request.method, request.path});
    if (script != m_scripts.end() && !script->queued.empty()) {
        // Taken out of the queue before playing, so the next request gets the following reply; the
        // persistent one below is copied and stays.
        FakeReply reply = std::move(script->queued.front());
        script->queued.pop_front();
        http::play(exchange, std::move(reply));
    } else if (script != m_scripts.end() && script->persistent) {
        http::play(exchange, *script->persistent);
    } else {
        exchange.respond(404, {{"Content-Type", "text/plain; charset=utf-8"}},
                         kUnscriptedBody + request.method + ' ' + request.rawPath);
    }
    Q_EMIT requestReceived();
}

} // namespace zivazivu::testing

#include "moc_fake_http_server.cpp"
