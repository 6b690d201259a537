// One HTTP/2 connection, begun with the client's preface as over cleartext
// (prior knowledge): its streams run side by side, each an exchange of its
// own, so that a slow answer holds up no other request.
#pragma once

#include "http/hpack.h"
#include "http/http_server.h"

#include <QObject>
#include <QPointer>

#include <map>

class QTcpSocket;

namespace zivazivu::http {

class Http2Session : public QObject {
    Q_OBJECT
public:
    // The client's preface: a connection that opens with it speaks HTTP/2.
    static constexpr QByteArrayView kPreface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
    // The streams a client may keep open at once, as servers commonly allow.
    static constexpr int kMaxStreams = 100;

    // Takes the socket; received holds what it read so far, preface
    // included.
    Http2Session(QTcpSocket* socket, QByteArray received, Server::Handler handler, Limits limits,
                 QObject* parent);

    // An exchange's answer, by its stream.
    bool isOpen(quint32 stream) const;
    void sendHead(quint32 stream, int status, const Headers& headers);
    // Sent as the client's windows allow; end closes the answer.
    void sendData(quint32 stream, QByteArrayView bytes, bool end);
    // Ends the answer where it stands with its stream's reset, the bytes
    // so far sent, as a server whose source fails mid-answer.
    void breakOff(quint32 stream);

private:
    enum ErrorCode : quint32 {
        NoError = 0x0,
        ProtocolError = 0x1,
        InternalError = 0x2,
        FlowControlError = 0x3,
        StreamClosed = 0x5,
        FrameSizeError = 0x6,
        RefusedStream = 0x7,
        CompressionError = 0x9,
    };

    struct Stream {
        Request request;
        bool requestEnded = false;
        bool answered = false; // the answer's end is queued
        QPointer<Exchange> exchange;
        qint64 sendWindow = 0;
        QByteArray pending;
    };

    void readAvailable();
    bool handleFrame(quint8 type, quint8 flags, quint32 streamId, QByteArrayView payload);
    bool handleHeaders(quint8 flags, quint32 streamId, QByteArrayView payload);
    bool handleHeaderBlock();
    bool handleData(quint8 flags, quint32 streamId, QByteArrayView payload);
    bool handleSettings(quint8 flags, quint32 streamId, QByteArrayView payload);
    bool handleWindowUpdate(quint32 streamId, QByteArrayView payload);
    void handleReset(quint32 streamId);
    void endRequest(quint32 streamId);
    void dispatch(quint32 streamId);
    void refuse(quint32 streamId, int status);
    void pump();
    void writeFrame(quint8 type, quint8 flags, quint32 streamId, QByteArrayView payload);
    void resetStream(quint32 streamId, ErrorCode code);
    void forget(quint32 streamId);
    // Closes the connection where it stands.
    void cut();
    // A connection error: GOAWAY, then the connection closes. Returns false
    // so that the frame loop stops.
    bool fail(ErrorCode code);
    void disconnected();

    QTcpSocket* m_socket;
    Server::Handler m_handler;
    Limits m_limits;
    QByteArray m_buffer;
    hpack::Decoder m_decoder;
    std::map<quint32, Stream> m_streams;
    quint32 m_lastStreamId = 0;
    // A header block that continues in CONTINUATION frames.
    quint32 m_blockStream = 0;
    bool m_blockEndsStream = false;
    QByteArray m_block;
    qint64 m_sendWindow = 65535;
    qint64 m_peerInitialWindow = 65535;
    qsizetype m_peerMaxFrame = 16384;
    bool m_closing = false;
};

} // namespace zivazivu::http
