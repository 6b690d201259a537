/*
 * Runs the server's side of one HTTP/2 connection. Bytes from the socket gather in m_buffer, are
 * cut into frames, and become requests in m_streams; a request that is complete goes to the
 * handler as an Exchange. Answers come back through sendHead and then sendData, wait in their
 * stream's pending bytes, and leave through pump as far as the client's windows and frame size
 * allow. A frame method returns false when the connection has failed, which stops the read loop;
 * an error of one stream resets that stream and returns true.
 */
#include "http/http2_session.h"

#include "http/exchange.h"

#include <QTcpSocket>
#include <QtEndian>

#include <vector>

namespace zivazivu::http {
namespace {

// These are the type bytes on the wire. HeadersFrame is named apart because Headers is already the
// type of a header list.
enum FrameType : quint8 {
    Data = 0x0,
    HeadersFrame = 0x1,
    Priority = 0x2,
    RstStream = 0x3,
    Settings = 0x4,
    PushPromise = 0x5,
    Ping = 0x6,
    GoAway = 0x7,
    WindowUpdate = 0x8,
    Continuation = 0x9,
};

// EndStream and Ack share one bit, so the frame type decides its meaning: Ack on SETTINGS and
// PING, EndStream on DATA and HEADERS.
enum Flag : quint8 {
    EndStream = 0x1,
    Ack = 0x1,
    EndHeaders = 0x4,
    Padded = 0x8,
    PriorityFlag = 0x20,
};

// The first and last are announced to the client; the middle two are read from it in
// handleSettings.
enum SettingId : quint16 {
    MaxConcurrentStreams = 0x3,
    InitialWindowSize = 0x4,
    MaxFrameSize = 0x5,
    MaxHeaderListSize = 0x6,
};

// Three bytes of length, one of type, one of flags, four of stream id. The length does not count
// these nine.
constexpr qsizetype kFrameHeader = 9;
// The frames this side accepts: the smallest size every peer must take.
constexpr qsizetype kMaxFrame = 16384;
// The largest flow-control window HTTP/2 permits. It is 64 bits wide so that a window plus an
// increment can be compared with it without overflow.
constexpr qint64 kMaxWindow = 0x7fffffff;

// Reads four bytes without looking at the view's size, so callers check or slice to that length
// first.
quint32 read32(QByteArrayView bytes) {
    return qFromBigEndian<quint32>(bytes.data());
}

QByteArray be32(quint32 value) {
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(value, out.data());
    return out;
}

// One six-byte SETTINGS entry, id before value: id 3 with value 100 gives 00 03 00 00 00 64.
QByteArray setting(quint16 id, quint32 value) {
    QByteArray out(2, Qt::Uninitialized);
    qToBigEndian(id, out.data());
    return out + be32(value);
}

// The payload without its padding; nullopt when the padding claims more
// than the frame holds.
std::optional<QByteArrayView> unpadded(quint8 flags, QByteArrayView payload) {
    if (!(flags & Padded))
        return payload;
    if (payload.isEmpty())
        return std::nullopt;
    // The cast matters where char is signed: a padding of 200 would otherwise read as negative.
    const qsizetype padding = quint8(payload[0]);
    // The length byte itself takes one place, so a payload of 10 bytes can hold at most 9 of
    // padding, which leaves empty data.
    if (padding >= payload.size())
        return std::nullopt;
    return payload.sliced(1, payload.size() - 1 - padding);
}

// Headers that only HTTP/1.1 connections carry.
bool connectionSpecific(QByteArrayView name) {
    for (const QByteArrayView specific :
         {QByteArrayView("connection"), QByteArrayView("keep-alive"),
          QByteArrayView("proxy-connection"), QByteArrayView("transfer-encoding"),
          QByteArrayView("upgrade")}) {
        // Case is ignored for the sake of sendHead, whose names come from handlers; request names
        // must already be lower case.
        if (name.compare(specific, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The request a valid header block describes; nullopt for a malformed one.
std::optional<Request> requestFrom(const Headers& fields) {
    Request request;
    request.version = "HTTP/2";
    std::optional<QByteArray> authority;
    std::optional<QByteArray> scheme;
    // Pseudo-headers, whose names begin with a colon, must all come before the regular ones. This
    // flag catches a late one.
    bool regularSeen = false;
    for (const Header& field : fields) {
        if (field.name != field.name.toLower() || connectionSpecific(field.name))
            return std::nullopt;
        if (!field.name.startsWith(':')) {
            regularSeen = true;
            request.headers.push_back(field);
            continue;
        }
        if (regularSeen)
            return std::nullopt;
        // An empty method or target counts as not yet seen. A repeated :scheme, or a pseudo-header
        // unknown here, falls through to the last branch and makes the request malformed.
        if (field.name == ":method" && request.method.isEmpty())
            request.method = field.value;
        else if (field.name == ":path" && request.target.isEmpty())
            request.target = field.value;
        else if (field.name == ":scheme" && !scheme)
            scheme = field.value;
        else if (field.name == ":authority" && !authority)
            authority = field.value;
        else
            return std::nullopt;
    }
    // A CONNECT request carries no :path, so its target stays empty and it is turned down here.
    const bool originForm =
        request.target.startsWith('/') || (request.target == "*" && request.method == "OPTIONS");
    if (request.method.isEmpty() || !scheme || !originForm)
        return std::nullopt;
    // Handlers read the host as an HTTP/1.1 request carries it.
    if (authority && !request.header("host"))
        request.headers.insert(request.headers.begin(), Header{"host", *authority});
    setOriginTarget(request, request.target);
    return request;
}

} // namespace

Http2Session::Http2Session(QTcpSocket* socket, QByteArray received, Server::Handler handler,
                           Limits limits, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_buffer(std::move(received))
    , m_decoder(limits.maxHeaderBytes) {
    // The session now owns the socket, which is destroyed along with it.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &Http2Session::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &Http2Session::disconnected);
    // SETTINGS has to be the first frame a server sends, so this precedes any reading, which may
    // write answers.
    writeFrame(Settings, 0, 0,
               setting(MaxConcurrentStreams, kMaxStreams) +
                   setting(MaxHeaderListSize, quint32(m_limits.maxHeaderBytes)));
    // The preface is cut off by length without a comparison: the caller must have recognised it.
    m_buffer.remove(0, kPreface.size());
    // Frames that came with the preface raise no further readyRead. A request complete among them
    // reaches the handler before this constructor returns.
    readAvailable();
}

// Turns false as soon as the answer's end is queued, even while its bytes still wait for a window,
// so nothing can be added after the end.
bool Http2Session::isOpen(quint32 stream) const {
    const auto found = m_streams.find(stream);
    return !m_closing && m_socket->isOpen() && found != m_streams.end() && !found->second.answered;
}

void Http2Session::sendHead(quint32 stream, int status, const Headers& headers) {
    if (!isOpen(stream))
        return;
    Headers kept;
    for (const Header& header : headers)
        if (!connectionSpecific(header.name))
            kept.push_back(header);
    const QByteArray block = hpack::encode(status, kept);
    // A block larger than the peer's frame size goes on in CONTINUATION frames: 40000 bytes at
    // 16384 make pieces of 16384, 16384 and 7232, the last with EndHeaders. They are written in
    // one go because no other frame may come between them. The test for zero sends one frame even
    // for an empty block.
    for (qsizetype at = 0; at == 0 || at < block.size(); at += m_peerMaxFrame) {
        const QByteArrayView piece =
            QByteArrayView(block).sliced(at).first(std::min(m_peerMaxFrame, block.size() - at));
        const bool last = at + m_peerMaxFrame >= block.size();
        writeFrame(at == 0 ? HeadersFrame : Continuation, last ? EndHeaders : 0, stream, piece);
    }
}

void Http2Session::sendData(quint32 stream, QByteArrayView bytes, bool end) {
    if (!isOpen(stream))
        return;
    Stream& s = m_streams.at(stream);
    s.pending.append(bytes);
    s.answered = end;
    // May finish the stream and erase it, so s must not be used after this call.
    pump();
}

void Http2Session::cut() {
    if (m_closing)
        return;
    // Has to come before m_closing is set, since writeFrame drops everything from then on.
    pump();
    m_closing = true;
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void Http2Session::breakOff(quint32 stream) {
    // Sends what the windows still allow. Bytes they hold back are lost when the reset erases the
    // stream.
    pump();
    resetStream(stream, InternalError);
}

void Http2Session::readAvailable() {
    m_buffer.append(m_socket->readAll());
    // Counts the bytes consumed. The buffer is trimmed once after the loop, because head and
    // payload point into it while a frame is handled.
    qsizetype at = 0;
    while (!m_closing && m_buffer.size() - at >= kFrameHeader) {
        const auto* head = reinterpret_cast<const uchar*>(m_buffer.constData() + at);
        const qsizetype length = head[0] << 16 | head[1] << 8 | head[2];
        // Checked on the header alone, so an oversized frame is refused before its payload is
        // gathered.
        if (length > kMaxFrame) {
            fail(FrameSizeError);
            break;
        }
        // An incomplete frame stays in the buffer, header included, until more bytes arrive.
        if (m_buffer.size() - at < kFrameHeader + length)
            break;
        // The top bit is reserved and must be ignored on receipt.
        const quint32 streamId = read32(QByteArrayView(m_buffer).sliced(at + 5, 4)) & 0x7fffffff;
        const QByteArrayView payload = QByteArrayView(m_buffer).sliced(at + kFrameHeader, length);
        at += kFrameHeader + length;
        if (!handleFrame(head[3], head[4], streamId, payload))
            break;
    }
    m_buffer.remove(0, at);
}

bool Http2Session::handleFrame(quint8 type, quint8 flags, quint32 streamId,
                               QByteArrayView payload) {
    // Nothing may come between the frames of one header block.
    if (m_blockStream != 0 && (type != Continuation || streamId != m_blockStream))
        return fail(ProtocolError);
    switch (type) {
    case Data:
        return handleData(flags, streamId, payload);
    case HeadersFrame:
        return handleHeaders(flags, streamId, payload);
    case Continuation:
        // A block in progress on another stream was already refused above, so only a CONTINUATION
        // with no block before it fails here.
        if (m_blockStream == 0)
            return fail(ProtocolError);
        m_block.append(payload);
        // Bounds the block while still compressed; the decoder's list limit bounds the decoded
        // fields separately.
        if (m_block.size() > m_limits.maxHeaderBytes)
            return fail(ProtocolError);
        return !(flags & EndHeaders) || handleHeaderBlock();
    case Priority:
        return streamId != 0 || fail(ProtocolError);
    case RstStream:
        if (streamId == 0 || payload.size() != 4)
            return fail(streamId == 0 ? ProtocolError : FrameSizeError);
        handleReset(streamId);
        return true;
    case Settings:
        return handleSettings(flags, streamId, payload);
    case Ping:
        if (streamId != 0 || payload.size() != 8)
            return fail(streamId != 0 ? ProtocolError : FrameSizeError);
        // The eight bytes go back unchanged. An acknowledgement gets no reply, or two peers could
        // answer each other without end.
        if (!(flags & Ack))
            writeFrame(Ping, Ack, 0, payload);
        return true;
    case GoAway:
        // The client sends nothing more; what it asked is still answered.
        return streamId == 0 || fail(ProtocolError);
    case WindowUpdate:
        return handleWindowUpdate(streamId, payload);
    case PushPromise:
        return fail(ProtocolError);
    default:
        // Unknown frame types are ignored.
        return true;
    }
}

bool Http2Session::handleHeaders(quint8 flags, quint32 streamId, QByteArrayView payload) {
    std::optional<QByteArrayView> fragment = unpadded(flags, payload);
    if (streamId == 0 || !fragment)
        return fail(ProtocolError);
    // Five bytes of priority, a stream dependency and a weight, stand before the fragment and are
    // skipped, once the padding is off.
    if (flags & PriorityFlag) {
        if (fragment->size() < 5)
            return fail(FrameSizeError);
        fragment = fragment->sliced(5);
    }
    // Client streams are odd. Besides a new stream's request a block may
    // carry an open one's trailers, or come on a stream this side already
    // closed, where it is read for the table's sake and dropped.
    if (streamId % 2 == 0)
        return fail(ProtocolError);
    const auto open = m_streams.find(streamId);
    // On an open stream a second block can only be trailers, which must end a request that has not
    // ended yet.
    if (open != m_streams.end() && (open->second.requestEnded || !(flags & EndStream)))
        return fail(ProtocolError);
    m_blockStream = streamId;
    m_blockEndsStream = flags & EndStream;
    // Copied because the payload is a view into m_buffer, and the block may outlast this read.
    m_block = fragment->toByteArray();
    return !(flags & EndHeaders) || handleHeaderBlock();
}

bool Http2Session::handleHeaderBlock() {
    // Clearing the block's stream lets frames of other kinds through again.
    const quint32 streamId = std::exchange(m_blockStream, 0);
    // Decoding comes before every check that may drop the block, since later blocks depend on the
    // table it leaves.
    const std::optional<hpack::Decoder::Block> block = m_decoder.decode(std::exchange(m_block, {}));
    if (!block)
        return fail(CompressionError);
    if (m_streams.contains(streamId)) {
        // Trailers end the request; their fields are not kept.
        endRequest(streamId);
        return true;
    }
    // New streams must have rising ids, so a lower one that is not in the map has been finished or
    // passed over.
    if (streamId <= m_lastStreamId)
        return true;
    // Raised even for a stream refused below: DATA the client already sent on it is then dropped
    // by handleData instead of failing the connection.
    m_lastStreamId = streamId;
    if (m_streams.size() >= std::size_t(kMaxStreams)) {
        resetStream(streamId, RefusedStream);
        return true;
    }
    // A block over the list limit is answered 431 as HTTP/1.1's head is.
    std::optional<Request> request = block->overLimit ? Request{} : requestFrom(block->fields);
    if (!request) {
        resetStream(streamId, ProtocolError);
        return true;
    }
    request->peerPort = m_socket->peerPort();
    Stream& stream = m_streams[streamId];
    stream.request = std::move(*request);
    stream.sendWindow = m_peerInitialWindow;
    if (block->overLimit) {
        // Set directly, because endRequest would hand the empty request to the handler. forget
        // reads it to decide whether a reset must follow the answer.
        stream.requestEnded = m_blockEndsStream;
        refuse(streamId, 431);
    } else if (m_blockEndsStream) {
        endRequest(streamId);
    }
    return true;
}

// Flow control counts the whole payload, padding included, and also bytes for streams already
// gone. The connection's window is therefore refilled before the stream is looked up; otherwise
// dropped data would slowly use it up.
bool Http2Session::handleData(quint8 flags, quint32 streamId, QByteArrayView payload) {
    if (streamId == 0)
        return fail(ProtocolError);
    const std::optional<QByteArrayView> data = unpadded(flags, payload);
    if (!data)
        return fail(ProtocolError);
    // Every byte received is made room for again at once: a body is held
    // whole, up to its limit.
    if (!payload.isEmpty())
        writeFrame(WindowUpdate, 0, 0, be32(quint32(payload.size())));
    const auto found = m_streams.find(streamId);
    if (found == m_streams.end()) {
        if (streamId > m_lastStreamId)
            return fail(ProtocolError);
        return true; // a stream this side already reset or answered
    }
    Stream& stream = found->second;
    if (stream.answered)
        return true; // refused: the rest of the body is dropped
    if (stream.requestEnded) {
        resetStream(streamId, StreamClosed);
        return true;
    }
    stream.request.body.append(*data);
    if (stream.request.body.size() > m_limits.maxBodyBytes) {
        // May erase the stream through pump, so the reference is not used again. If the answer
        // must wait for a window, the stream stays, marked answered.
        refuse(streamId, 413);
        return true;
    }
    // The stream's own window is refilled only while more of the body is to come.
    if (flags & EndStream)
        endRequest(streamId);
    else if (!payload.isEmpty())
        writeFrame(WindowUpdate, 0, streamId, be32(quint32(payload.size())));
    return true;
}

bool Http2Session::handleSettings(quint8 flags, quint32 streamId, QByteArrayView payload) {
    if (streamId != 0)
        return fail(ProtocolError);
    if (flags & Ack)
        return payload.isEmpty() || fail(FrameSizeError);
    if (payload.size() % 6 != 0)
        return fail(FrameSizeError);
    for (qsizetype at = 0; at < payload.size(); at += 6) {
        const quint16 id = qFromBigEndian<quint16>(payload.data() + at);
        const quint32 value = read32(payload.sliced(at + 2, 4));
        if (id == InitialWindowSize) {
            if (value > kMaxWindow)
                return fail(FlowControlError);
            // Open streams move by the difference, which can take a window below zero: 5535 left
            // of 65535, with a new value of 20000, becomes -40000. pump then waits until updates
            // bring it above zero.
            for (auto& entry : m_streams)
                entry.second.sendWindow += qint64(value) - m_peerInitialWindow;
            m_peerInitialWindow = value;
        } else if (id == MaxFrameSize) {
            if (value < 16384 || value > 16777215)
                return fail(ProtocolError);
            m_peerMaxFrame = value;
        }
        // The answers index nothing, so the client's table size does not
        // matter; the other settings concern what this side sends none of.
    }
    // Acknowledged once all values are applied. A larger window may have released waiting data,
    // hence the pump after it.
    writeFrame(Settings, Ack, 0, {});
    pump();
    return true;
}

bool Http2Session::handleWindowUpdate(quint32 streamId, QByteArrayView payload) {
    if (payload.size() != 4)
        return fail(FrameSizeError);
    const qint64 increment = read32(payload) & 0x7fffffff;
    if (streamId == 0) {
        // On stream 0 a bad increment fails the whole connection; on a single stream it resets
        // only that one. An update for a stream not in the map is ignored, as it may cross with
        // the end of the answer.
        if (increment == 0 || m_sendWindow + increment > kMaxWindow)
            return fail(increment == 0 ? ProtocolError : FlowControlError);
        m_sendWindow += increment;
    } else if (const auto found = m_streams.find(streamId); found != m_streams.end()) {
        Stream& stream = found->second;
        if (increment == 0 || stream.sendWindow + increment > kMaxWindow) {
            resetStream(streamId, increment == 0 ? ProtocolError : FlowControlError);
            return true;
        }
        stream.sendWindow += increment;
    }
    pump();
    return true;
}

void Http2Session::handleReset(quint32 streamId) {
    const auto found = m_streams.find(streamId);
    if (found == m_streams.end())
        return;
    // Serves the client's resets and our own. The stream is erased before the exchange is told, so
    // anything that runs from there finds isOpen false.
    const QPointer<Exchange> exchange = found->second.exchange;
    m_streams.erase(found);
    if (!exchange)
        return;
    exchange->markDisconnected();
    // One that had already ended (an answer broken off) told nobody, and the
    // connection, which outlives it here, would keep it and its request.
    exchange->deleteLater();
}

// The stream must exist. The handler may answer at once and so have it erased, which is why
// callers do not touch it afterwards.
void Http2Session::endRequest(quint32 streamId) {
    Stream& stream = m_streams.at(streamId);
    stream.requestEnded = true;
    // A request refused while its body came (413) reaches no handler.
    if (!stream.exchange && !stream.answered)
        dispatch(streamId);
}

void Http2Session::dispatch(quint32 streamId) {
    Stream& stream = m_streams.at(streamId);
    auto* exchange = new Exchange(stream.request, this, streamId, this);
    // Stored before the handler runs, because after that call the reference may no longer be
    // valid.
    stream.exchange = exchange;
    connect(exchange, &Exchange::finished, exchange, &QObject::deleteLater);
    connect(exchange, &Exchange::disconnected, exchange, &QObject::deleteLater);
    m_handler(*exchange);
}

void Http2Session::refuse(quint32 streamId, int status) {
    const QByteArray reason = reasonPhrase(status);
    sendHead(
        streamId, status,
        {{"content-type", "text/plain"}, {"content-length", QByteArray::number(reason.size())}});
    // Once answered, the stream is reset: the rest of the body is not wanted.
    sendData(streamId, reason, true);
}

// Streams are served by rising id, so lower ones draw on the connection's window first. It runs
// whenever data is queued or a window may have grown.
void Http2Session::pump() {
    std::vector<quint32> answered;
    for (auto& [streamId, stream] : m_streams) {
        bool ended = false;
        while (!stream.pending.isEmpty() && m_sendWindow > 0 && stream.sendWindow > 0) {
            // With 50000 bytes pending, frames of 16384, a connection window of 30000 and a stream
            // window of 20000, this sends 16384 and then 3616; the other 30000 wait.
            const qsizetype size =
                std::min({stream.pending.size(), m_peerMaxFrame, qsizetype(m_sendWindow),
                          qsizetype(stream.sendWindow)});
            ended = stream.answered && size == stream.pending.size();
            writeFrame(Data, ended ? EndStream : 0, streamId,
                       QByteArrayView(stream.pending).first(size));
            stream.pending.remove(0, size);
            m_sendWindow -= size;
            stream.sendWindow -= size;
        }
        // When the last bytes left earlier, or there were none, an empty DATA frame carries the
        // end. It needs no window.
        if (stream.answered && stream.pending.isEmpty()) {
            if (!ended)
                writeFrame(Data, EndStream, streamId, {});
            answered.push_back(streamId);
        }
    }
    // forget erases from m_streams, so it has to wait until the loop over the map is done.
    for (const quint32 streamId : answered)
        forget(streamId);
}

void Http2Session::writeFrame(quint8 type, quint8 flags, quint32 streamId, QByteArrayView payload) {
    if (m_closing || !m_socket->isOpen())
        return;
    QByteArray frame(kFrameHeader, Qt::Uninitialized);
    const auto length = quint32(payload.size());
    // The length in big-endian order: 16384 becomes 00 40 00.
    frame[0] = char(length >> 16);
    frame[1] = char(length >> 8);
    frame[2] = char(length);
    frame[3] = char(type);
    frame[4] = char(flags);
    qToBigEndian(streamId, frame.data() + 5);
    m_socket->write(frame + payload.toByteArray());
}

void Http2Session::resetStream(quint32 streamId, ErrorCode code) {
    // Also used for streams that were never entered in the map; handleReset then does nothing.
    writeFrame(RstStream, 0, streamId, be32(code));
    handleReset(streamId);
}

void Http2Session::forget(quint32 streamId) {
    const auto found = m_streams.find(streamId);
    if (found == m_streams.end())
        return;
    // Read before the erase. Unlike handleReset, this leaves the exchange untold, since its answer
    // went out whole.
    const bool requestEnded = found->second.requestEnded;
    m_streams.erase(found);
    // Answered before the client finished its request: it may stop.
    if (!requestEnded)
        writeFrame(RstStream, 0, streamId, be32(NoError));
}

bool Http2Session::fail(ErrorCode code) {
    // The last stream id tells the client which requests were not taken up. It must be written
    // before cut, which silences writeFrame.
    writeFrame(GoAway, 0, 0, be32(m_lastStreamId) + be32(code));
    cut();
    return false;
}

void Http2Session::disconnected() {
    m_closing = true;
    // Taking the map out first leaves m_streams empty while the exchanges are told, so nothing
    // they trigger can disturb the loop.
    for (auto& [id, stream] : std::exchange(m_streams, {}))
        if (stream.exchange)
            stream.exchange->markDisconnected();
    // Deferred because this slot can run inside cut, with the frame loop still on the stack.
    deleteLater();
}

} // namespace zivazivu::http

#include "moc_http2_session.cpp"
