// The assistant's event stream: one POST with a JSON body whose answer is a
// body of server-sent events. It has its own plain HTTP client, outside the
// shared clients' retries, time-outs and headers: it adds the bearer token
// itself, resends once with a refreshed token on a 401, and ends an answer
// that stays silent for the no-data limit or outlasts the stream limit.
#pragma once

#include "ai/net/parse_sse.h"
#include "core/clock.h"
#include "core/network/http_request.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace zivazivu {

// The identity token, or none; never fails.
using SseTokenProvider = std::function<QCoro::Task<std::optional<QString>>(bool forceRefresh)>;

// A plain client that sets no limit on reading an answer.
std::shared_ptr<QNetworkAccessManager> createStreamingClient();

// One request and its events. Nothing is sent before start(); every signal
// comes from the event loop, and after finished() there are no more.
// Delete it with deleteLater() from its own handlers.
class SseStream : public QObject {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QByteArray body;
        RequestHeaders headers;
    };

    SseStream(Request request, SseTokenProvider tokens, std::shared_ptr<QNetworkAccessManager> http,
              std::chrono::milliseconds noDataLimit, QObject* parent = nullptr);
    ~SseStream() override;

    void start();
    // Stops reading and closes the connection; no signal follows.
    void cancel();

Q_SIGNALS:
    void eventReceived(const zivazivu::SseEvent& event);
    // The stream's failure: HttpFailure for the network, SseHttpException,
    // SseTimeoutException or SseDecodeError. finished() follows.
    void failed(std::exception_ptr error);
    void finished();

private:
    enum class Phase { Waiting, Streaming, ReadingRefusal, Done };

    void send(bool forceRefresh);
    void open(const std::optional<QString>& token);
    void onHeaders();
    void onData();
    void onFinished();
    void deliver(std::vector<SseEvent> events);
    void restartWatch();
    void stopWatches();
    void fail(std::exception_ptr error);
    void dropReply();

    Request m_request;
    SseTokenProvider m_tokens;
    std::shared_ptr<QNetworkAccessManager> m_http;
    std::chrono::milliseconds m_noDataLimit;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<ScheduledCall> m_silenceWatch;
    std::unique_ptr<ScheduledCall> m_connectWatch;
    std::unique_ptr<ScheduledCall> m_deadlineWatch;
    SseParser m_parser;
    QByteArray m_refusal;
    int m_status = 0;
    bool m_refreshed = false;
    Phase m_phase = Phase::Waiting;
};

class SseClient {
public:
    static constexpr std::chrono::seconds kNoDataLimit{45};
    static constexpr std::chrono::seconds kConnectTimeout{30};
    // A server that keeps trickling bytes ends here all the same: far longer
    // than any answer the assistant gives.
    static constexpr std::chrono::minutes kStreamLimit{5};

    SseClient(SseTokenProvider tokens, std::shared_ptr<QNetworkAccessManager> http,
              std::chrono::milliseconds noDataLimit = kNoDataLimit);

    // The body goes as JSON; a header of `headers` replaces a same-named
    // one of the client's.
    std::unique_ptr<SseStream> post(const QUrl& url, const boost::json::object& body,
                                    RequestHeaders headers) const;

private:
    SseTokenProvider m_tokens;
    std::shared_ptr<QNetworkAccessManager> m_http;
    std::chrono::milliseconds m_noDataLimit;
};

} // namespace zivazivu
