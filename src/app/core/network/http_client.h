// An HTTP client for one server: relative paths against its base address,
// JSON bodies, and the chain every request passes: retry of network
// failures, the identity headers, the log line, and one token refresh and
// resend on a 401.
#pragma once

#include "core/network/http_failure.h"
#include "core/network/http_request.h"
#include "core/network/request_gate.h"
#include "zivazivu_sdk/src/plain_http.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace zivazivu {

struct HttpClientOptions {
    QUrl baseUrl;
    std::chrono::milliseconds connectTimeout{30'000};
    std::chrono::milliseconds sendTimeout{30'000};
    std::chrono::milliseconds receiveTimeout{60'000};
    int maxRedirects = 5;
    qint64 maxAnswerBytes = sdk::kMaxAnswerBytes;
    // Identifies the client in its log lines ("DioClient").
    QString logName = QStringLiteral("DioClient");
    // Speak HTTP/2 from the first byte to a plain http base, as to a local
    // stand-in that is known to; an https base negotiates HTTP/2 whatever
    // this says.
    bool http2PriorKnowledge = false;
};

// Who is asking: the identity token, the active profile and this run's
// client id. Each may be empty.
struct RequestIdentity {
    std::function<QCoro::Task<std::optional<QString>>(bool forceRefresh)> accessToken;
    std::function<std::optional<qint64>()> activeProfileId;
    std::function<QString()> clientId;
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    HttpClient(HttpClientOptions options, RequestIdentity identity, QObject* parent = nullptr);

    const HttpClientOptions& options() const { return m_options; }
    // Whether the server's last answer came over HTTP/2, whose one
    // connection carries any number of requests side by side; over HTTP/1.1
    // the client keeps six connections to a server.
    bool multiplexes() const { return m_multiplexes; }

    // Completes with an answer of status 399 or lower; throws HttpFailure
    // for everything else.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<HttpResponse> get(QString path, boost::json::object query = {},
                                  RequestOptions options = {});
    QCoro::Task<HttpResponse> post(QString path, RequestBody body = {},
                                   boost::json::object query = {}, RequestOptions options = {});
    QCoro::Task<HttpResponse> put(QString path, RequestBody body = {},
                                  boost::json::object query = {}, RequestOptions options = {});
    QCoro::Task<HttpResponse> patch(QString path, RequestBody body = {},
                                    boost::json::object query = {}, RequestOptions options = {});
    QCoro::Task<HttpResponse> delete_(QString path, RequestBody body = {},
                                      boost::json::object query = {}, RequestOptions options = {});

private:
    QCoro::Task<void> attachToken(HttpRequest& request);
    QCoro::Task<HttpResponse> recoverFrom401(HttpRequest request, HttpFailure failure);

    HttpClientOptions m_options;
    RequestIdentity m_identity;
    QNetworkAccessManager m_network;
    RequestGate m_requestGate;
    RequestGate m_errorGate;
    bool m_multiplexes = false;
};

} // namespace zivazivu
