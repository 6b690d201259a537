/*
 * Turns one call into an HTTP exchange with identity headers, retries and recovery from a 401. The
 * verb methods fill a request for send, whose loop attaches the token, transfers, and then returns
 * the answer, sleeps before another try, or throws. A 401 can leave the loop for recoverFrom401,
 * which forces a new token and calls send again with a mark that rules out a second recovery. The
 * request's extras carry the deadline, the retry count and that mark from try to try, so a copy
 * made for a resend must keep them.
 */
#include "core/network/http_client.h"

#include "core/auth/redact.h"
#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/log.h"
#include "core/network/abort_signal.h"
#include "core/network/pending_writes.h"
#include "core/network/retry_interceptor.h"
#include "core/network/session_refusal.h"
#include "core/network/transfer.h"
#include "zivazivu_sdk/src/json_text.h"

#include <boost/json/serialize.hpp>

#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

namespace zivazivu {
namespace {

QUrl requestUrl(const QUrl& base, const HttpRequest& request) {
    QUrl url = joinUrl(base, request.path);
    QByteArray encoded;
    for (const auto& [key, value] : request.query) {
        // A null value drops the parameter altogether, so callers can pass optional ones without
        // testing them first.
        if (value.is_null())
            continue;
        if (!encoded.isEmpty())
            encoded += '&';
        // Key and value are encoded separately, so a separator inside one cannot split the query:
        // the key "a&b" goes out as "a%26b".
        encoded += QUrl::toPercentEncoding(
                       QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))) +
                   '=' + QUrl::toPercentEncoding(sdk::textForm(value));
    }
    // With no parameter left, the URL stays as joinUrl made it. The text is percent-encoded
    // already, hence the strict mode.
    if (!encoded.isEmpty())
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url;
}

Outgoing outgoingFor(const HttpClientOptions& client, const HttpRequest& request) {
    Outgoing outgoing{request.method,
                      QNetworkRequest(requestUrl(client.baseUrl, request)),
                      {},
                      request.options.abort};
    // Direct HTTP/2 skips negotiation, so it is asked for on plain http only; under https the
    // protocol is agreed in the TLS handshake.
    if (client.http2PriorKnowledge && client.baseUrl.scheme() == u"http")
        outgoing.request.setAttribute(QNetworkRequest::Http2DirectAttribute, true);
    // The caller's headers go on first; the defaults below fill in only what the request does not
    // name itself.
    for (const auto& [name, value] : request.options.headers)
        outgoing.request.setRawHeader(name, value);
    // A request without a body matches neither branch and gets no default Content-Type.
    if (const auto* json = std::get_if<boost::json::value>(&request.body)) {
        outgoing.body = QByteArray::fromStdString(boost::json::serialize(*json));
        if (!request.header("Content-Type"))
            outgoing.request.setRawHeader("Content-Type", "application/json");
    } else if (const auto* raw = std::get_if<RawBody>(&request.body)) {
        outgoing.body = raw->data;
        if (!request.header("Content-Type"))
            outgoing.request.setRawHeader("Content-Type", raw->contentType);
    }
    if (!request.header("Accept"))
        outgoing.request.setRawHeader("Accept", "application/json");
    return outgoing;
}

// Set at the first try and kept by every later one.
QDateTime deadlineOf(HttpRequest& request, std::chrono::milliseconds whole) {
    const QString key = QLatin1String(kDeadline);
    if (!request.options.extras.contains(key))
        request.options.extras.insert(key, Clock::instance().now().addMSecs(whole.count()));
    return request.options.extras.value(key).toDateTime();
}

// Log lines name the path alone: queries carry poll keys and ids.
QString statusText(const HttpFailure& failure) {
    return failure.response() ? QString::number(failure.status()) : QStringLiteral("null");
}

} // namespace

HttpClient::HttpClient(HttpClientOptions options, RequestIdentity identity, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_identity(std::move(identity)) {
    connect(&m_network, &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
        // A reply that ended without an HTTP status says nothing about the protocol, so the flag
        // keeps its earlier value.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            m_multiplexes = reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    });
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, boost::json::object query,
                                          RequestOptions options) {
    // No coroutine of its own: the arguments move into a request that send holds by value, so they
    // outlive this call.
    return send({"GET", std::move(path), std::move(query), {}, std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, RequestBody body,
                                           boost::json::object query, RequestOptions options) {
    return send({"POST", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::put(QString path, RequestBody body, boost::json::object query,
                                          RequestOptions options) {
    return send({"PUT", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::patch(QString path, RequestBody body,
                                            boost::json::object query, RequestOptions options) {
    return send({"PATCH", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<HttpResponse> HttpClient::delete_(QString path, RequestBody body,
                                              boost::json::object query, RequestOptions options) {
    return send({"DELETE", std::move(path), std::move(query), std::move(body), std::move(options)});
}

// The client may be deleted while a request waits (its network manager takes
// the replies with it): after each wait the request checks that the client
// is still there, and else ends as cancelled without touching it.
QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    // A write keeps the window open until it ends, its retries included.
    std::optional<PendingWrites::Hold> writing;
    if (PendingWrites::writes(request.method))
        writing.emplace();
    const QPointer<HttpClient> client(this);
    // A copy, because log lines after a wait may run when the client and its options are gone.
    const QString name = m_options.logName;
    for (;;) {
        {
            // The inner scope returns the pass before the transfer, so the gate covers the token
            // step and not the wait for the answer.
            const std::optional<RequestGate::Pass> pass = co_await m_requestGate.enter();
            if (!pass)
                throw clientGoneFailure();
            co_await attachToken(request);
        }
        if (!client)
            throw clientGoneFailure();
        TransferLimits limits{m_options.connectTimeout, m_options.sendTimeout,
                              m_options.receiveTimeout, m_options.maxRedirects,
                              m_options.maxAnswerBytes};
        const QDateTime deadline = deadlineOf(request, limits.whole());
        // Each try gets what is left of the one deadline. With 120 seconds in all, a try that
        // starts 50 seconds after the deadline was set has 70 left.
        limits.timeLeft = std::chrono::milliseconds(Clock::instance().now().msecsTo(deadline));
        // The failure is carried out of the try block because C++ forbids co_await inside a catch
        // handler, and a retry has to sleep.
        std::optional<HttpFailure> failure;
        try {
            // Named, not temporaries of the co_await expression: g++ 12
            // destroys such temporaries twice.
            Outgoing outgoing = outgoingFor(m_options, request);
            HttpResponse response = co_await transfer(m_network, std::move(outgoing), limits);
            // The limit itself already counts as a failure: with 400, an answer of 399 is returned
            // and one of 400 is not.
            if (response.status < request.options.failsFromStatus) {
                qCDebug(lcNet).noquote() << "✅" << name << request.method
                                         << withoutSecrets(request.path) << "→" << response.status;
                co_return response;
            }
            failure.emplace(
                HttpFailure::Kind::BadResponse,
                QStringLiteral("The server answered with status %1.").arg(response.status),
                std::move(response));
        } catch (const HttpFailure& caught) {
            failure = caught;
        }
        if (!client)
            throw clientGoneFailure();

        // A missing entry reads as 0, so the first try is attempt 0 and the first retry is stored
        // as 1.
        const int attempt = request.options.extras.value(QLatin1String(kRetryAttempt)).toInt();
        const std::chrono::milliseconds delay = RetryInterceptor::delayFor(attempt);
        // A retry that could not start before the deadline is not waited for: with 3 seconds left
        // and a delay of 4, the failure is thrown at once.
        const bool timeLeft = Clock::instance().now().addMSecs(delay.count()) < deadline;
        if (RetryInterceptor::shouldRetry(*failure, request.method) &&
            attempt < RetryInterceptor::kMaxRetries && timeLeft) {
            qCDebug(lcNet).noquote().nospace()
                << "🌐 [net] retry " << attempt + 1 << "/" << RetryInterceptor::kMaxRetries
                << " after network error (" << RetryInterceptor::describe(*failure)
                << ") – waiting " << delay.count() << "ms";
            co_await Clock::instance().sleep(delay);
            // No transfer is running during the sleep, so an abort made meanwhile is noticed only
            // by this check.
            if (request.options.abort && request.options.abort->isAborted())
                throw abortedFailure();
            if (!client)
                throw clientGoneFailure();
            request.options.extras.insert(QLatin1String(kRetryAttempt), attempt + 1);
            continue;
        }

        // Without the retried mark this is the first 401, and the request gets its one recovery.
        // Both objects are moved away, so nothing after this may use them.
        if (failure->status() == 401 && !request.extra(kSkipAuth) && !request.extra(kRetried))
            co_return co_await recoverFrom401(std::move(request), std::move(*failure));
        qCWarning(lcNet).noquote()
            << "❌" << name << request.method << withoutSecrets(request.path) << "→"
            << statusText(*failure) << "| type=" + HttpFailure::kindName(failure->kind());
        // Only the resend carries the mark: its 401 outlived the refresh.
        if (failure->status() == 401 && !request.extra(kSkipAuth) && !request.extra(kKeepsSession))
            SessionRefusal::instance().report();
        throw *failure;
    }
}

// Changes the caller's request in place, so the headers stay on it for later tries. The reference
// holds across the wait because send keeps the request in its own coroutine frame.
QCoro::Task<void> HttpClient::attachToken(HttpRequest& request) {
    if (request.extra(kSkipAuth))
        co_return;
    const QPointer<HttpClient> client(this);
    std::optional<QString> token;
    if (m_identity.accessToken)
        token = co_await m_identity.accessToken(false);
    // Returns without an error here; send makes the same check right after and throws.
    if (!client)
        co_return;
    // A missing token is no failure: the request still goes out, but without the identity headers
    // set below.
    if (!token || token->isEmpty()) {
        qCDebug(lcNet).noquote() << "ℹ️"
                                 << m_options.logName + QStringLiteral(": no Firebase token for")
                                 << request.method << withoutSecrets(request.path);
        co_return;
    }
    // Set at each try, so a retry after a long wait carries the token that is current then.
    request.setHeader("Authorization", "Bearer " + token->toUtf8());
    // An id named by the request goes before the active profile, and an X-Profile-Id header
    // already present goes before both. A retry therefore keeps the profile of its first try, even
    // if the active one has changed since.
    std::optional<qint64> profileId = explicitProfileId(request);
    if (!profileId && m_identity.activeProfileId)
        profileId = m_identity.activeProfileId();
    if (profileId && !request.header("X-Profile-Id"))
        request.options.headers.append({"X-Profile-Id", QByteArray::number(*profileId)});
    if (m_identity.clientId)
        request.setHeader("X-Client-Id", m_identity.clientId().toUtf8());
    qCDebug(lcNet).noquote() << "🔐" << m_options.logName << "attach" << request.method
                             << withoutSecrets(request.path);
}

// Takes both arguments by value, since they must survive several waits in this coroutine. It ends
// with the resend's answer, the resend's failure, or the original 401 when no new token can be
// had.
QCoro::Task<HttpResponse> HttpClient::recoverFrom401(HttpRequest request, HttpFailure failure) {
    // One failure at a time; the resend's own failures never wait here, as
    // they carry the retried mark.
    const QPointer<HttpClient> client(this);
    const QString name = m_options.logName;
    // The pass is held until this coroutine ends, so the resend is covered by it as well.
    const std::optional<RequestGate::Pass> pass = co_await m_errorGate.enter();
    if (!pass)
        throw clientGoneFailure();
    qCWarning(lcNet).noquote() << "⚠️" << name << "401 for" << request.method
                               << withoutSecrets(request.path)
                               << "— force-refreshing Firebase token";
    std::optional<QString> token;
    if (m_identity.accessToken)
        token = co_await m_identity.accessToken(true);
    if (!client)
        throw clientGoneFailure();
    if (!token || token->isEmpty()) {
        qCWarning(lcNet).noquote()
            << "❌"
            << name + QStringLiteral(
                          ": Firebase token refresh returned null — user may be signed out");
        // With no new token a resend would be pointless. The refusal is reported unless the
        // request asks to keep the session, and the caller gets the first 401 either way.
        if (!request.extra(kKeepsSession))
            SessionRefusal::instance().report();
        throw failure;
    }
    // The copy keeps the deadline and the retry count, so the resend gets no fresh time: after two
    // retries it starts at attempt 2. The original is still needed for the log line below.
    HttpRequest resend = request;
    // The resend passes through attachToken too, which asks again without forcing a refresh; if
    // that yields nothing, this header stands.
    resend.setHeader("Authorization", "Bearer " + token->toUtf8());
    resend.options.extras.insert(QLatin1String(kRetried), true);
    // A failure of the resend passes straight to the caller, as nothing here catches it.
    HttpResponse response = co_await send(std::move(resend));
    qCDebug(lcNet).noquote() << "🔁" << name << "retry" << request.method
                             << withoutSecrets(request.path) << "→" << response.status;
    co_return response;
}

} // namespace zivazivu

#include "moc_http_client.cpp"
