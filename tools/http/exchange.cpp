/*
 * Writes one answer, as HTTP/1.1 bytes on a socket or as frames on one stream of an HTTP/2
 * session, depending on whether m_session is set. The order is writeHead, then the body, then
 * finish; respond does all three. Writes pass through isOpen, so calls after the end do nothing.
 */
#include "http/exchange.h"

#include "http/http2_session.h"

#include <QTcpSocket>

namespace zivazivu::http {

// The size is in hexadecimal: 26 bytes give "1a" and the line break.
QByteArray chunkSizeLine(qsizetype size) {
    return QByteArray::number(size, 16) + "\r\n";
}

Exchange::Exchange(Request request, QTcpSocket* socket, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_socket(socket)
    , m_closeAfter(!m_request.keepAlive()) {}

Exchange::Exchange(Request request, Http2Session* session, quint32 stream, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_session(session)
    , m_stream(stream) {}

// Both pointers turn null when their object is destroyed. If the session goes, the check falls
// through to m_socket, which a stream never had, and the answer is false.
bool Exchange::isOpen() const {
    if (m_done)
        return false;
    if (m_session)
        return m_session->isOpen(m_stream);
    return m_socket && m_socket->isOpen();
}

// The length comes from the whole body, so a HEAD request still learns the size although writeBody
// drops the bytes.
void Exchange::respond(int status, const Headers& headers, const QByteArray& body) {
    writeHead(status, headers, body.size());
    writeBody(body);
    finish();
}

void Exchange::writeHead(int status, const Headers& headers,
                         std::optional<qsizetype> contentLength) {
    // A status other than 0 means a head is already out; a second one is ignored.
    if (!isOpen() || m_status != 0)
        return;
    // 1xx, 204 and 304 answers carry no body, hence no framing either.
    const bool bodiless = status < 200 || status == 204 || status == 304;
    m_status = status;
    if (m_session) {
        Headers sent = headers;
        if (contentLength && !bodiless && !findHeader(headers, "Content-Length"))
            sent.push_back({"content-length", QByteArray::number(*contentLength)});
        m_session->sendHead(m_stream, status, sent);
        Q_EMIT headWritten(status);
        return;
    }
    m_chunked = !contentLength && !bodiless;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    const auto add = [&head](QByteArrayView name, QByteArrayView value) {
        head.append(name).append(": ").append(value).append("\r\n");
    };
    for (const Header& h : headers)
        add(h.name, h.value);
    const bool framed =
        findHeader(headers, "Content-Length") || findHeader(headers, "Transfer-Encoding");
    if (!framed && !bodiless) {
        if (contentLength)
            add("Content-Length", QByteArray::number(*contentLength));
        else
            add("Transfer-Encoding", "chunked");
    }
    // The caller's own Connection header can add a close but cannot cancel one the request asked
    // for.
    if (const auto connection = findHeader(headers, "Connection"))
        m_closeAfter = m_closeAfter || hasToken(*connection, "close");
    else if (m_closeAfter)
        add("Connection", "close");
    head.append("\r\n");
    writeRaw(head);
    Q_EMIT headWritten(status);
}

void Exchange::writeBody(QByteArrayView bytes) {
    if (m_request.method != "HEAD")
        writeRaw(bytes);
}

void Exchange::writeChunk(QByteArrayView data) {
    // An empty chunk would end the body.
    if (data.isEmpty())
        return;
    if (m_session) {
        writeBody(data);
        return;
    }
    // Three bytes "abc" go out as "3", a line break, "abc" and a line break.
    writeBody(chunkSizeLine(data.size()) + data.toByteArray() + "\r\n");
}

void Exchange::writeRaw(QByteArrayView bytes) {
    if (!isOpen() || bytes.isEmpty())
        return;
    if (m_session)
        m_session->sendData(m_stream, bytes, false);
    else
        m_socket->write(bytes.data(), bytes.size());
}

void Exchange::finish() {
    if (!isOpen())
        return;
    if (m_session)
        m_session->sendData(m_stream, {}, true);
    else if (m_chunked)
        writeBody("0\r\n\r\n");
    // Set after the last chunk, which isOpen would otherwise hold back, and before the signal, so
    // that its receivers find the exchange closed.
    m_done = true;
    Q_EMIT finished();
}

void Exchange::closeConnection() {
    if (!isOpen())
        return;
    // Set first, so that the disconnect that follows is not announced through markDisconnected as
    // the peer leaving. No finished() is emitted either.
    m_done = true;
    if (m_session) {
        m_session->breakOff(m_stream);
        return;
    }
    // abort() drops what is still buffered; a cut "after N bytes" must still
    // deliver those N bytes, so flush first.
    m_socket->flush();
    // Unlike abort(), this closes only after the bytes still pending are written.
    m_socket->disconnectFromHost();
}

// Emits disconnected() only when the answer was still under way; after finish it stays silent.
void Exchange::markDisconnected() {
    const bool wasOpen = !m_done;
    m_done = true;
    if (wasOpen)
        Q_EMIT disconnected();
}

} // namespace zivazivu::http

#include "moc_exchange.cpp"
