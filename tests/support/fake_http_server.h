// A scripted HTTP server on 127.0.0.1 for tests of the service clients: it
// answers from per-method-and-path scripts and records every request.
#pragma once

#include "http/http_message.h"
#include "http/http_server.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <deque>
#include <vector>

namespace zivazivu::testing {

using RecordedRequest = http::Request;
using FakeReply = http::Reply;

// An answer of the status whose body is the JSON text given.
FakeReply jsonReply(int status, QByteArrayView body, http::Headers extra = {});

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    // Listens on an ephemeral port at once; throws when it cannot.
    explicit FakeHttpServer(QObject* parent = nullptr);
    explicit FakeHttpServer(http::Limits limits, QObject* parent = nullptr);

    quint16 port() const { return m_server.port(); }
    QUrl baseUrl() const { return m_server.baseUrl(); }
    // baseUrl() with the given path and query ("/v1/x?a=1").
    QUrl url(const QString& pathAndQuery) const;

    // The answer to every request to method and (decoded) path once the
    // one-shot answers are used up.
    void setReply(const QByteArray& method, const QString& path, FakeReply reply);
    // One-shot answers, taken in order before the persistent one.
    void enqueueReply(const QByteArray& method, const QString& path, FakeReply reply);

    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    std::vector<RecordedRequest> requestsTo(const QByteArray& method, const QString& path) const;
    // Runs the event loop until at least count requests arrived in all;
    // false on time-out.
    [[nodiscard]] bool waitForRequests(std::size_t count,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Forgets the scripts and the recorded requests.
    void reset();

    // The start of the body of the answer to a request nobody scripted.
    static constexpr const char* kUnscriptedBody = "FakeHttpServer: no reply scripted for ";

Q_SIGNALS:
    void requestReceived();

private:
    struct Script {
        std::deque<FakeReply> queued;
        std::optional<FakeReply> persistent;
    };

    void handle(http::Exchange& exchange);

    http::Server m_server;
    QHash<QPair<QByteArray, QString>, Script> m_scripts;
    std::vector<RecordedRequest> m_requests;
};

} // namespace zivazivu::testing
