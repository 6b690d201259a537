/*
 * Carries out one HTTP exchange on a QNetworkAccessManager and ends it as a PlainResponse or a
 * TransportError. While send() waits, the deadline and size handlers only set a flag and abort the
 * reply. After the wait send() looks at the flags first, so that an abort is reported by its cause
 * and not as a general network error.
 */
#include "zivazivu_sdk/src/plain_http.h"

#include "zivazivu_sdk/src/sender_wait.h"

#include <QNetworkReply>
#include <QTimer>

namespace zivazivu::sdk {

// With a repeated header the first one wins.
std::optional<QByteArray> PlainResponse::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

PlainHttpClient::PlainHttpClient(std::chrono::milliseconds timeout, qint64 maxAnswerBytes)
    : m_timeout(timeout)
    , m_maxAnswerBytes(maxAnswerBytes)
    , m_network(std::make_unique<QNetworkAccessManager>()) {
    // A redirect elsewhere would carry the bearer token to another origin.
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

PlainHttpClient::~PlainHttpClient() = default;

// The comparison is case-sensitive, and a method not listed, such as POST, counts as not
// repeatable.
bool isRepeatable(QByteArrayView method) {
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE";
}

bool neverConnected(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

QCoro::Task<PlainResponse> PlainHttpClient::send(QByteArray method, QUrl url, HeaderList headers,
                                                 QByteArray body) {
    // Checked once, before anything is sent, which is why a close() during the wait leaves this
    // exchange alone.
    if (m_closed)
        throw TransportError("Client is already closed.", false);
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    const OwnedReply reply(m_network->sendCustomRequest(request, method, body));
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // abort() makes the reply emit finished, which ends the wait below.
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(m_timeout);
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [this, &tooLarge, &reply](qint64 received, qint64) {
                         // Counts the bytes as they arrive, so an oversized answer is cut off
                         // during the download; one of exactly the limit still passes.
                         if (received > m_maxAnswerBytes) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    // A reply that has already finished does not emit the signal again, and waiting for it would
    // never end.
    if (!reply->isFinished()) {
        auto finished = reply.finished();
        co_await finished;
    }
    // The reply may have been destroyed during the wait, so this test must come before any use of
    // it.
    if (!reply)
        throw TransportError("The request ended with its client.", false);
    deadline.stop();
    if (timedOut)
        throw TransportError("No answer within " + std::to_string(m_timeout.count()) + " ms.",
                             true);
    if (tooLarge)
        throw TransportError("The answer is larger than any the server sends.", false);
    // The status decides, not error(): Qt reports a 404 as an error too, yet it is an answer the
    // caller must see.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw TransportError(reply->errorString().toStdString(), false,
                             neverConnected(reply->error()));
    PlainResponse response;
    response.status = status.toInt();
    response.headers = reply->rawHeaderPairs();
    response.body = reply->readAll();
    co_return response;
}

} // namespace zivazivu::sdk
