/*
 * Sends one request and turns its reply into an HttpResponse or a thrown HttpFailure. Each pass of
 * the loop in transferOn is one hop: a new reply, a Watchdog that aborts it when it is too slow or
 * too large, then checks that find out why it ended. Those checks run from the most specific cause
 * to the most general, since several causes look alike in the reply's own error. An error status
 * such as 404 is no failure here: it is returned with its body. The two transfer functions differ
 * only in the clock they hand on.
 */
#include "core/network/transfer.h"

#include "core/clock.h"
#include "core/network/abort_signal.h"
#include "core/network/json_body.h"
#include "zivazivu_sdk/src/plain_http.h"
#include "zivazivu_sdk/src/sender_wait.h"

#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <array>
#include <memory>

namespace zivazivu {
namespace {

// How far a request has come, which decides the limit that applies and the failure a time-out
// becomes.
enum class Phase { Connecting, Sending, Receiving };

// Aborts the reply when a phase outlasts its limit and remembers which one.
// The reply may go with its manager before the watchdog does.
class Watchdog {
public:
    // The transport tells when a body has gone out, but not when the
    // connection of a request without one stands: such a request waits for
    // its answer from the start, so that a time-out never passes for one
    // that cannot have reached the server.
    Watchdog(QNetworkReply* reply, const TransferLimits& limits, bool hasBody, Clock* fixedClock)
        : m_reply(reply)
        , m_clock(fixedClock)
        , m_limits(limits)
        , m_phase(hasBody ? Phase::Connecting : Phase::Receiving) {
        arm(hasBody ? limits.connectTimeout : limits.receiveTimeout);
        // A second timer that runs beside the phase timer and is not restarted when the phase
        // changes. Time already used up counts as zero, so the call is due at once.
        if (limits.timeLeft) {
            m_deadlineCall =
                clock().callAfter(std::max(*limits.timeLeft, std::chrono::milliseconds(0)), [this] {
                    // Set apart from the phase, so that the failure can name the whole limit and
                    // still tell whether the request had gone out.
                    m_pastDeadline = true;
                    expire();
                });
        }
        // The handlers hold `this`, and the reply may outlive the watchdog, so the connections are
        // kept for the destructor to cut.
        m_connections = {
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                             [this](qint64 sent, qint64) {
                                 // A report of 0 bytes proves no connection, so the phase moves on
                                 // only once something has been sent.
                                 if (m_phase == Phase::Connecting && sent > 0) {
                                     m_phase = Phase::Sending;
                                     arm(m_limits.sendTimeout);
                                 }
                             }),
            QObject::connect(reply, &QNetworkReply::requestSent, reply,
                             [this] {
                                 // Arms even if the phase is already Receiving: a request without
                                 // a body gets its full receive limit again from the moment it is
                                 // sent.
                                 m_phase = Phase::Receiving;
                                 arm(m_limits.receiveTimeout);
                             }),
            // The answer must be whole within its limit: a server that
            // trickles bytes does not hold the request for ever.
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { received(); }),
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                             [this](qint64 bytes, qint64) {
                                 received();
                                 if (bytes > m_limits.maxAnswerBytes && m_reply) {
                                     // Noted before the abort, because abort() emits finished()
                                     // and the waiting transfer may look at the flag at once.
                                     m_tooLarge = true;
                                     m_reply->abort();
                                 }
                             }),
            QObject::connect(reply, &QObject::destroyed, reply, [this] { disarm(); })};
    }
    // A copy would not be the object the handlers and timers point to.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        for (const QMetaObject::Connection& connection : m_connections)
            QObject::disconnect(connection);
    }

    std::optional<Phase> expired() const { return m_expired; }
    bool pastDeadline() const { return m_pastDeadline; }
    bool tooLarge() const { return m_tooLarge; }
    // Called when the wait is over and also when the reply is destroyed, so that neither timer
    // outlasts what it watches.
    void disarm() {
        m_call.reset();
        m_deadlineCall.reset();
    }

private:
    // Only the first sign of an answer starts the receive limit. Later chunks return early, so
    // with a limit of 20 s an answer still trickling in after 20 s is aborted.
    void received() {
        if (m_phase == Phase::Receiving)
            return;
        m_phase = Phase::Receiving;
        arm(m_limits.receiveTimeout);
    }

    Clock& clock() const { return m_clock ? *m_clock : Clock::instance(); }

    void arm(std::chrono::milliseconds limit) {
        // Replaces the call of the phase before, so one phase timer exists at a time; the deadline
        // has its own.
        m_call = clock().callAfter(limit, [this] { expire(); });
    }

    void expire() {
        // The phase is stored before the abort, as the transfer may resume within abort() and ask
        // for it. It stays empty when the reply ended for another reason.
        m_expired = m_phase;
        if (m_reply)
            m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    // None: the process-wide clock as it stands at each arming, so that a
    // test clock gone before the answer leaves no timer of its own behind.
    Clock* m_clock;
    std::array<QMetaObject::Connection, 5> m_connections;
    TransferLimits m_limits;
    Phase m_phase;
    std::optional<Phase> m_expired;
    bool m_pastDeadline = false;
    bool m_tooLarge = false;
    std::unique_ptr<ScheduledCall> m_call;
    std::unique_ptr<ScheduledCall> m_deadlineCall;
};

// Builds the failure for the phase in which time ran out. Connecting alone gives an unsent
// failure; later phases may have reached the server, which matters to shouldRetry for a POST.
HttpFailure timeoutFailure(Phase phase, const TransferLimits& limits, bool pastDeadline) {
    const auto seconds = [](std::chrono::milliseconds limit) {
        // 1500 ms reads as "1.5" and 30000 ms as "30".
        return QString::number(static_cast<double>(limit.count()) / 1000.0);
    };
    if (pastDeadline) {
        const QString message =
            QStringLiteral("The request did not complete within %1 s, its retries included.")
                .arg(seconds(limits.whole()));
        if (phase == Phase::Connecting)
            return HttpFailure::unsentFailure(HttpFailure::Kind::ConnectTimeout, message);
        return HttpFailure(phase == Phase::Sending ? HttpFailure::Kind::SendTimeout
                                                   : HttpFailure::Kind::ReceiveTimeout,
                           message);
    }
    switch (phase) {
    case Phase::Connecting:
        return HttpFailure::unsentFailure(
            HttpFailure::Kind::ConnectTimeout,
            QStringLiteral("The server could not be reached within %1 s.")
                .arg(seconds(limits.connectTimeout)));
    case Phase::Sending:
        return HttpFailure(HttpFailure::Kind::SendTimeout,
                           QStringLiteral("The request could not be sent within %1 s.")
                               .arg(seconds(limits.sendTimeout)));
    case Phase::Receiving:
        break;
    }
    return HttpFailure(HttpFailure::Kind::ReceiveTimeout,
                       QStringLiteral("The server did not answer within %1 s.")
                           .arg(seconds(limits.receiveTimeout)));
}

HttpFailure::Kind kindOf(QNetworkReply::NetworkError error) {
    // These three errors also lie in the connection range tested below, so they must be picked out
    // first.
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailure::Kind::BadCertificate;
    case QNetworkReply::OperationCanceledError:
        return HttpFailure::Kind::Cancel;
    case QNetworkReply::TimeoutError:
        return HttpFailure::Kind::ReceiveTimeout;
    default:
        break;
    }
    // Below 200 Qt numbers the failures of the connection and the proxy.
    if (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return HttpFailure::Kind::ConnectionError;
    return HttpFailure::Kind::Unknown;
}

// True for errors of the connection or proxy, where no usable answer exists. Errors that Qt
// derives from an HTTP status, such as 404, lie above the range and give false.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Tries JSON whatever the content type says: a text/plain body of 12 becomes the number 12, while
// one of hello stays a string.
boost::json::value decodeBody(const HttpResponse& response) {
    if (response.rawBody.isEmpty())
        return nullptr;
    boost::system::error_code error;
    boost::json::value parsed =
        parseJsonBody(std::string_view(response.rawBody.constData(),
                                       static_cast<std::size_t>(response.rawBody.size())),
                      error);
    if (!error)
        return parsed;
    // A body labelled JSON that does not parse is a failure only below 400. A 502 with an HTML
    // page under a JSON label keeps its text, so the caller still sees the status.
    const bool saysJson = response.header("Content-Type").value_or(QByteArray()).contains("json");
    if (saysJson && response.status < 400)
        throw HttpFailure::badBody(response,
                                   QStringLiteral("The server's answer is not valid JSON."));
    return boost::json::string(response.rawBody.constData(),
                               static_cast<std::size_t>(response.rawBody.size()));
}

// A body shorter than its declared length: the connection closed in the
// middle of it, which Qt can report as a finished answer.
bool isCutShort(const HttpResponse& response, const QByteArray& method) {
    // HEAD and 304 answers may declare the length of a body they do not carry, and under a
    // Content-Encoding the length counts encoded bytes, not the decoded ones held here.
    if (method == "HEAD" || response.status == 304 || response.header("Content-Encoding"))
        return false;
    const std::optional<QByteArray> length = response.header("Content-Length");
    bool number = false;
    // A missing or unreadable length leaves `number` false, and the body counts as whole. With
    // 1000 declared, 640 bytes are cut short.
    const qint64 declared = length ? length->trimmed().toLongLong(&number) : 0;
    return number && response.rawBody.size() < declared;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

// 300 and 304 are left out: they go back to the caller as ordinary answers.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HttpFailure abortedFailure() {
    return HttpFailure(HttpFailure::Kind::Cancel, QStringLiteral("The request was aborted."));
}

// Also what NetworkThread::send throws when its thread ends before an outcome was stored.
HttpFailure clientGoneFailure() {
    return HttpFailure(HttpFailure::Kind::Cancel,
                       QStringLiteral("The request ended with its client."));
}

// Names the headers that say who is asking, which transferOn takes off once a redirect leaves the
// first origin.
bool isIdentityHeader(QByteArrayView name) {
    for (const QByteArrayView identity :
         {QByteArrayView("Authorization"), QByteArrayView("X-Profile-Id"),
          QByteArrayView("X-Client-Id")}) {
        if (name.compare(identity, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace {

QCoro::Task<HttpResponse> transferOn(QNetworkAccessManager& network, Outgoing outgoing,
                                     TransferLimits limits, Clock* clock) {
    // The first address, kept for all hops: each target is compared with it, not with the hop
    // before.
    const QUrl origin = outgoing.request.url();
    // Only reads are followed: the method and body of anything else would
    // have to change on the way.
    const bool follows = outgoing.method == "GET" || outgoing.method == "HEAD";
    for (int hop = 0;; ++hop) {
        QNetworkRequest request = outgoing.request;
        // Qt must not follow redirects itself, as the loop counts them, checks each target and
        // drops headers on the way.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        // Asked before each hop, so a request aborted earlier sends nothing.
        if (outgoing.abort && outgoing.abort->isAborted())
            throw abortedFailure();
        const sdk::OwnedReply reply(
            network.sendCustomRequest(request, outgoing.method, outgoing.body));
        // Declared after the reply, so it is destroyed first and cuts its connections while the
        // reply is still held.
        Watchdog watchdog(reply.get(), limits, !outgoing.body.isEmpty(), clock);
        if (outgoing.abort)
            QObject::connect(outgoing.abort.get(), &AbortSignal::aborted, reply.get(),
                             &QNetworkReply::abort);
        // A reply that has already finished will not signal again, and waiting for it would never
        // end.
        if (!reply->isFinished()) {
            auto finished = reply.finished();
            co_await finished;
        }
        // The reply can be destroyed during the wait. This must come before anything below reads
        // it, or another hop uses `network`.
        if (!reply)
            throw clientGoneFailure();
        watchdog.disarm();
        // Comes before the time-out checks, so that a caller's abort is reported as such even when
        // a limit ran out as well.
        if (outgoing.abort && outgoing.abort->isAborted())
            throw abortedFailure();

        // The watchdog's own aborts reach Qt as a cancelled operation. Asking it before reading
        // the error keeps them from being reported as Cancel.
        if (const std::optional<Phase> phase = watchdog.expired())
            throw timeoutFailure(*phase, limits, watchdog.pastDeadline());
        if (watchdog.tooLarge())
            throw HttpFailure(HttpFailure::Kind::BadResponse,
                              QStringLiteral("The answer is larger than any the server sends."));
        const QNetworkReply::NetworkError error = reply->error();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Comes before the general check below, which would lose the knowledge that nothing was
        // sent.
        if (sdk::neverConnected(error))
            throw HttpFailure::unsentFailure(kindOf(error), reply->errorString(),
                                             reply->errorString());
        // Without a status there is no HTTP answer to hand on, whatever the error says.
        if (isConnectionFailure(error) || !status.isValid())
            throw HttpFailure(kindOf(error), reply->errorString(), std::nullopt,
                              reply->errorString());

        HttpResponse response;
        response.status = status.toInt();
        response.headers = reply->rawHeaderPairs();
        response.rawBody = reply->readAll();
        // Must come before decoding: half a JSON body would otherwise fail as invalid JSON, while
        // a ConnectionError lets shouldRetry repeat a read.
        if (isCutShort(response, outgoing.method))
            throw HttpFailure(HttpFailure::Kind::ConnectionError,
                              QStringLiteral("The connection closed before the whole answer "
                                             "arrived."));
        response.body = decodeBody(response);

        const std::optional<QByteArray> location = response.header("Location");
        // A redirect of a POST, or one without a Location, is returned to the caller as it is.
        if (!follows || !isRedirect(response.status) || !location)
            co_return response;
        // `hop` counts the redirects already followed: with maxRedirects at 5, the sixth redirect
        // fails.
        if (hop >= limits.maxRedirects)
            throw HttpFailure(HttpFailure::Kind::BadResponse,
                              QStringLiteral("The server redirected too many times."), response);
        const QUrl next = request.url().resolved(QUrl::fromEncoded(*location));
        // As Qt's own redirects: never from a secure address to a plain one.
        if (request.url().scheme() == u"https" && next.scheme() != u"https")
            throw HttpFailure(HttpFailure::Kind::BadResponse,
                              QStringLiteral("The server redirected to an address that is not "
                                             "secure."),
                              response);
        outgoing.request.setUrl(next);
        if (!sameOrigin(origin, next)) {
            // The null value takes the header off. As the change is made to `outgoing`, later hops
            // go without it too, even one that leads back to the first origin.
            for (const QByteArray& name : outgoing.request.rawHeaderList()) {
                if (isIdentityHeader(name))
                    outgoing.request.setRawHeader(name, QByteArray());
            }
        }
    }
}

} // namespace

QCoro::Task<HttpResponse> transfer(QNetworkAccessManager& network, Outgoing outgoing,
                                   TransferLimits limits) {
    // Without a clock of its own, each arming asks for the process-wide one.
    return transferOn(network, std::move(outgoing), limits, nullptr);
}

QCoro::Task<HttpResponse> transfer(QNetworkAccessManager& network, Outgoing outgoing,
                                   TransferLimits limits, Clock& clock) {
    // Only the address of `clock` is kept, so it must outlive the transfer. NetworkThread passes
    // its own member here.
    return transferOn(network, std::move(outgoing), limits, &clock);
}

} // namespace zivazivu
