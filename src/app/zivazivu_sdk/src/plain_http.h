// The library's own HTTP client: one exchange per call, no interceptors, and
// a bound on how long an exchange may take.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zivazivu::sdk {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

struct PlainResponse {
    int status = 0;
    HeaderList headers;
    QByteArray body;

    // Case-insensitive; none when absent.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// More than any real answer of the servers holds: a larger one is refused
// rather than kept in memory.
inline constexpr qint64 kMaxAnswerBytes = 32 * 1024 * 1024;

// No connection was made, so nothing of the request was sent; a connection
// closed or reset later may have carried it whole.
bool neverConnected(QNetworkReply::NetworkError error);
// Sending these again cannot act twice.
bool isRepeatable(QByteArrayView method);

// No answer came: refused, reset, TLS, a closed client or the time-out.
class TransportError : public std::runtime_error {
public:
    TransportError(const std::string& message, bool timedOut, bool unsent = false)
        : std::runtime_error(message)
        , m_timedOut(timedOut)
        , m_unsent(unsent) {}
    bool timedOut() const { return m_timedOut; }
    // No connection was made: the request cannot have reached the server.
    bool unsent() const { return m_unsent; }

private:
    bool m_timedOut;
    bool m_unsent;
};

class PlainHttpClient {
public:
    explicit PlainHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(20),
                             qint64 maxAnswerBytes = kMaxAnswerBytes);
    ~PlainHttpClient();

    // Any answer with a status; throws TransportError without one.
    QCoro::Task<PlainResponse> send(QByteArray method, QUrl url, HeaderList headers,
                                    QByteArray body = {});
    // Later sends fail; exchanges under way finish.
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

private:
    std::chrono::milliseconds m_timeout;
    qint64 m_maxAnswerBytes;
    std::unique_ptr<QNetworkAccessManager> m_network;
    bool m_closed = false;
};

} // namespace zivazivu::sdk
