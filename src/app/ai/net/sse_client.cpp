/*
 * Posts a JSON request and hands on the events of the streamed answer. Starting a stream sets its
 * time limits and asks for a token; the request goes out once the token is there, and the status
 * then decides whether the body is fed to the parser or collected as a refusal. Failures from
 * timers, network and parser all go through fail, which emits failed and then finished. A complete
 * answer emits finished alone, and cancel emits nothing.
 */
#include "ai/net/sse_client.h"

#include "core/network/http_failure.h"

#include <boost/json/serialize.hpp>

#include <QNetworkReply>
#include <QNetworkRequest>

namespace zivazivu {
namespace {

// Enough of a refused stream's body to tell why.
constexpr qsizetype kMaxRefusalBytes = 64 * 1024;

} // namespace

// A redirect would send the bearer token, the person and the question to
// wherever it points: a redirect answer is a refusal like any other.
std::shared_ptr<QNetworkAccessManager> createStreamingClient() {
    auto http = std::make_shared<QNetworkAccessManager>();
    http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return http;
}

SseStream::SseStream(Request request, SseTokenProvider tokens,
                     std::shared_ptr<QNetworkAccessManager> http,
                     std::chrono::milliseconds noDataLimit, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_tokens(std::move(tokens))
    , m_http(std::move(http))
    , m_noDataLimit(noDataLimit) {}

// The reply belongs to the shared network manager, so without this the request would run on after
// its stream is gone.
SseStream::~SseStream() {
    dropReply();
}

void SseStream::start() {
    // The watch covers a server that never answers, too.
    restartWatch();
    // Unlike the silence watch, this one is not restarted by data or by a second send, so it also
    // ends an answer that keeps trickling in.
    m_deadlineWatch = Clock::instance().callAfter(SseClient::kStreamLimit, [this] {
        fail(std::make_exception_ptr(HttpFailure(
            HttpFailure::Kind::ReceiveTimeout,
            QStringLiteral("The answer did not end within %1 minutes.")
                .arg(std::chrono::duration_cast<std::chrono::minutes>(SseClient::kStreamLimit)
                         .count()))));
    });
    send(false);
}

void SseStream::cancel() {
    m_phase = Phase::Done;
    stopWatches();
    dropReply();
}

void SseStream::stopWatches() {
    m_silenceWatch.reset();
    m_connectWatch.reset();
    m_deadlineWatch.reset();
}

void SseStream::send(bool forceRefresh) {
    // The lambda captures nothing on purpose: it is a temporary, gone once the coroutine first
    // suspends, and captures would go with it. Parameters are copied into the coroutine's frame
    // and live on. The QPointer tells whether the stream was deleted during the wait.
    [](QPointer<SseStream> self, SseTokenProvider tokens, bool force) -> QCoro::Task<void> {
        std::optional<QString> token;
        try {
            token = co_await tokens(force);
        } catch (...) {
            // The provider answers none rather than failing; a stray failure
            // sends the request without a token all the same.
        }
        if (self && self->m_phase != Phase::Done)
            self->open(token);
    }(QPointer(this), m_tokens, forceRefresh);
}

void SseStream::open(const std::optional<QString>& token) {
    QNetworkRequest request(m_request.url);
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    request.setRawHeader("Accept", "text/event-stream");
    // The request's headers come after the defaults and replace those of the same name; a token,
    // set last, replaces an Authorization header among them.
    for (const auto& [name, value] : m_request.headers)
        request.setRawHeader(name, value);
    if (token && !token->isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    m_reply = m_http->post(request, m_request.body);
    // The connect limit runs only from the start of connecting until the request is sent. Waiting
    // for the answer is left to the silence watch.
    connect(m_reply, &QNetworkReply::socketStartedConnecting, this, [this] {
        m_connectWatch = Clock::instance().callAfter(SseClient::kConnectTimeout, [this] {
            fail(std::make_exception_ptr(
                HttpFailure(HttpFailure::Kind::ConnectTimeout,
                            QStringLiteral("The connection to the server timed out."))));
        });
    });
    connect(m_reply, &QNetworkReply::requestSent, this, [this] { m_connectWatch.reset(); });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &SseStream::onHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &SseStream::onData);
    connect(m_reply, &QNetworkReply::finished, this, &SseStream::onFinished);
}

void SseStream::onHeaders() {
    if (m_phase != Phase::Waiting || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    m_connectWatch.reset();
    m_status = status.toInt();
    if (m_status == 401 && !m_refreshed) {
        // Set before sending again, so a token is refreshed once per stream. A second 401 is read
        // as a refusal.
        m_refreshed = true;
        dropReply();
        send(true);
        return;
    }
    // Only 200 streams. Any other status, a redirect among them, has its body collected for the
    // error.
    m_phase = m_status == 200 ? Phase::Streaming : Phase::ReadingRefusal;
}

void SseStream::onData() {
    if (!m_reply)
        return;
    onHeaders();
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    restartWatch();
    if (m_phase == Phase::ReadingRefusal) {
        // Takes only what still fits: with 60 KiB held, a chunk of 10 KiB adds 4 KiB. Later chunks
        // add nothing but are still read, until the reply finishes.
        m_refusal += chunk.first(std::min(chunk.size(), kMaxRefusalBytes - m_refusal.size()));
        return;
    }
    if (m_phase != Phase::Streaming)
        return;
    std::vector<SseEvent> events;
    try {
        events = m_parser.feed(chunk);
    } catch (...) {
        fail(std::current_exception());
        return;
    }
    deliver(std::move(events));
}

void SseStream::onFinished() {
    if (!m_reply || m_phase == Phase::Done)
        return;
    onData();
    // Still waiting at the end means that no status ever came, so this is a connection failure,
    // not an answer from the server.
    if (m_phase == Phase::Waiting && m_reply) {
        const QString message = m_reply->errorString();
        fail(std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ConnectionError,
                                                 QStringLiteral("No connection to the server."),
                                                 std::nullopt, message)));
        return;
    }
    if (m_phase == Phase::ReadingRefusal) {
        fail(std::make_exception_ptr(SseHttpException(m_status, QString::fromUtf8(m_refusal))));
        return;
    }
    if (m_phase != Phase::Streaming)
        return;
    // Checked before the parser's finish, which would otherwise pass off an event cut in half by
    // the broken connection as the last one.
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error != QNetworkReply::NoError) {
        fail(std::make_exception_ptr(HttpFailure(HttpFailure::Kind::ConnectionError,
                                                 QStringLiteral("The connection broke off."),
                                                 std::nullopt, m_reply->errorString())));
        return;
    }
    std::vector<SseEvent> last;
    if (std::optional<SseEvent> event = m_parser.finish())
        last.push_back(std::move(*event));
    deliver(std::move(last));
    // A handler of the last event may have cancelled, and a cancelled stream must not emit
    // finished.
    if (m_phase != Phase::Streaming)
        return;
    m_phase = Phase::Done;
    stopWatches();
    dropReply();
    Q_EMIT finished();
}

void SseStream::deliver(std::vector<SseEvent> events) {
    const QPointer<SseStream> self(this);
    for (const SseEvent& event : events) {
        Q_EMIT eventReceived(event);
        // A handler may have cancelled the stream.
        if (!self || m_phase != Phase::Streaming)
            return;
    }
}

void SseStream::restartWatch() {
    // The new watch takes the place of the old, so the limit counts from the latest chunk that
    // held data.
    m_silenceWatch = Clock::instance().callAfter(m_noDataLimit, [this] {
        fail(std::make_exception_ptr(SseTimeoutException(m_noDataLimit)));
    });
}

void SseStream::fail(std::exception_ptr error) {
    if (m_phase == Phase::Done)
        return;
    // Everything is stopped before the signal goes out, so no timer or reply can report a second
    // failure while handlers run. A handler may also delete the stream, hence the guard around
    // finished.
    cancel();
    const QPointer<SseStream> self(this);
    Q_EMIT failed(std::move(error));
    if (self)
        Q_EMIT finished();
}

void SseStream::dropReply() {
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // The member is cleared and the signals are disconnected before abort, which emits finished at
    // once and would otherwise lead back into onFinished. deleteLater is needed because this can
    // run inside one of the reply's own signals.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

SseClient::SseClient(SseTokenProvider tokens, std::shared_ptr<QNetworkAccessManager> http,
                     std::chrono::milliseconds noDataLimit)
    : m_tokens(std::move(tokens))
    , m_http(std::move(http))
    , m_noDataLimit(noDataLimit) {}

// The body is serialized here, so the caller's object need not outlive the call. The stream is
// returned unstarted: the caller owns it, connects to its signals and then calls start.
std::unique_ptr<SseStream> SseClient::post(const QUrl& url, const boost::json::object& body,
                                           RequestHeaders headers) const {
    SseStream::Request request{url, QByteArray::fromStdString(boost::json::serialize(body)),
                               std::move(headers)};
    return std::make_unique<SseStream>(std::move(request), m_tokens, m_http, m_noDataLimit);
}

} // namespace zivazivu

#include "moc_sse_client.cpp"
