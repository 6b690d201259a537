#include "http/connection.h"

#include "http/http2_session.h"

#include <QTcpSocket>

namespace zivazivu::http {

namespace {
// After refusing a request the client may still be sending it; closing with
// unread bytes would reset the connection and could destroy the refusal
// before the client reads it, so the rest is read and dropped until the
// client falls silent.
constexpr std::chrono::milliseconds kLinger{200};
} // namespace

Connection::Connection(QTcpSocket* socket, Server::Handler handler, Limits limits, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_parser(limits) {
    m_socket->setParent(this);
    // An answer leaves in several writes. Under Nagle's algorithm each waits
    // for the acknowledgement of the one before, which the client delays by
    // up to 40 ms.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &Connection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &Connection::disconnected);
    m_linger.setSingleShot(true);
    m_linger.setInterval(kLinger);
    connect(&m_linger, &QTimer::timeout, m_socket, &QTcpSocket::disconnectFromHost);
    readAvailable();
}

bool Connection::takeHttp2() {
    m_opening.append(m_socket->readAll());
    const QByteArrayView preface = Http2Session::kPreface;
    const qsizetype compared = std::min(m_opening.size(), preface.size());
    if (QByteArrayView(m_opening).first(compared) != preface.first(compared)) {
        m_http1 = true;
        return false;
    }
    if (compared < preface.size())
        return true;
    disconnect(m_socket, nullptr, this, nullptr);
    new Http2Session(m_socket, std::exchange(m_opening, {}), m_handler, m_limits, parent());
    deleteLater();
    return true;
}

void Connection::readAvailable() {
    if (!m_http1) {
        if (takeHttp2())
            return;
        m_parser.feed(std::exchange(m_opening, {}));
    }
    m_parser.feed(m_socket->readAll());
    if (m_linger.isActive()) {
        m_linger.start();
        return;
    }
    while (auto request = m_parser.takeRequest()) {
        request->peerPort = m_socket->peerPort();
        m_waiting.push_back(std::move(*request));
    }
    // Only the request that will be answered next may get its interim
    // answer; one further down the pipeline would interleave with another's.
    if (m_parser.takeContinueRequest() && !m_current && m_waiting.empty())
        m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    dispatch();
}

void Connection::dispatch() {
    if (m_current || m_closing)
        return;
    if (!m_waiting.empty()) {
        auto* exchange = new Exchange(std::move(m_waiting.front()), m_socket, this);
        m_waiting.pop_front();
        m_current = exchange;
        connect(exchange, &Exchange::finished, this, &Connection::exchangeFinished);
        m_handler(*exchange);
        return;
    }
    if (const int status = m_parser.failure()) {
        m_closing = true;
        const QByteArray reason = reasonPhrase(status);
        m_socket->write(
            "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(reason.size()) +
            "\r\nConnection: close\r\n\r\n" + reason);
        m_linger.start();
    }
}

void Connection::exchangeFinished() {
    Exchange* done = m_current;
    m_current = nullptr;
    done->deleteLater();
    if (done->closesConnection()) {
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    // Queued, so that a handler answering at once does not recurse through
    // the rest of a pipeline.
    QMetaObject::invokeMethod(this, &Connection::dispatch, Qt::QueuedConnection);
}

void Connection::disconnected() {
    if (m_current)
        m_current->markDisconnected();
    deleteLater();
}

} // namespace zivazivu::http

#include "moc_connection.cpp"
