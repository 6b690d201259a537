// One request and the answer written to it. The handler may answer at once
// or later; a server that never answers simply never finishes.
#pragma once

#include "http/http_message.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QTcpSocket;

namespace zivazivu::http {

class Http2Session;

class Exchange : public QObject {
    Q_OBJECT
public:
    // Over HTTP/1.1, on the connection's socket.
    Exchange(Request request, QTcpSocket* socket, QObject* parent);
    // Over HTTP/2, on one stream of the session.
    Exchange(Request request, Http2Session* session, quint32 stream, QObject* parent);

    const Request& request() const { return m_request; }
    // False once the answer finished or the connection went away.
    bool isOpen() const;
    // The status written in the head, 0 before it.
    int status() const { return m_status; }
    // Whether the connection closes after this answer.
    bool closesConnection() const { return m_closeAfter; }

    void respond(int status, const Headers& headers = {}, const QByteArray& body = {});

    // Writes the status line and headers, adding the framing ones the caller
    // left out: Content-Length when the length is given, chunked transfer
    // otherwise, and "Connection: close" when the client asked for it. Over
    // HTTP/2 the frames delimit the body: the headers of HTTP/1.1's framing
    // are left out.
    void writeHead(int status, const Headers& headers, std::optional<qsizetype> contentLength);
    void writeBody(QByteArrayView bytes);
    void writeChunk(QByteArrayView data);
    // Bytes straight onto the wire, for framing broken on purpose; over
    // HTTP/2 the body's bytes as they stand.
    void writeRaw(QByteArrayView bytes);
    // Completes the answer (with the last chunk when chunked).
    void finish();
    // Cuts the connection wherever the answer stands; over HTTP/2 resets
    // the stream alone, the other streams on the connection going on.
    void closeConnection();

    // Called by the connection when the peer goes away.
    void markDisconnected();

Q_SIGNALS:
    void headWritten(int status);
    void finished();
    void disconnected();

private:
    Request m_request;
    QPointer<QTcpSocket> m_socket;
    QPointer<Http2Session> m_session;
    quint32 m_stream = 0;
    int m_status = 0;
    bool m_chunked = false;
    bool m_done = false;
    bool m_closeAfter = false;
};

QByteArray chunkSizeLine(qsizetype size);

} // namespace zivazivu::http
