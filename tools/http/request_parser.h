// Splits the bytes of one connection into HTTP/1.1 requests.
#pragma once

#include "http/http_message.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <optional>

namespace zivazivu::http {

// Bounds that keep a misbehaving client from growing a request without end.
struct Limits {
    qsizetype maxHeaderBytes = 64 * 1024;      // request line and headers (and trailers)
    qsizetype maxBodyBytes = 64 * 1024 * 1024; // decoded body
};

class RequestParser {
public:
    explicit RequestParser(Limits limits = {});

    // Consumes bytes as they arrive; several requests may come in one piece.
    // After a failure the rest of the stream is ignored.
    void feed(QByteArrayView data);
    std::optional<Request> takeRequest();
    // 0 while the stream is well-formed, otherwise the status that answers it:
    // 400 malformed, 413 body too large, 431 head too large, 501 unknown
    // transfer coding, 505 other HTTP version.
    int failure() const { return m_failure; }
    // True once for a request whose head asked "Expect: 100-continue" and
    // whose body is still to come.
    bool takeContinueRequest();

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkDataEnd, Trailers };

    bool step();
    bool stepHead();
    bool stepBody();
    bool stepChunkSize();
    bool stepChunkDataEnd();
    bool stepTrailers();
    std::optional<QByteArray> takeLine(qsizetype limit, int tooLongStatus);
    bool parseRequestLine(QByteArrayView line);
    bool parseHeaderLine(QByteArrayView line);
    bool finishHead();
    void complete();
    bool fail(int status);

    Limits m_limits;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    State m_state = State::Head;
    qsizetype m_headBytes = 0;
    qsizetype m_remaining = 0;
    bool m_haveRequestLine = false;
    bool m_continueRequested = false;
    Request m_request;
    std::deque<Request> m_ready;
    int m_failure = 0;
};

} // namespace zivazivu::http
