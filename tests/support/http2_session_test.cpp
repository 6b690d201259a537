#include "support/fake_http_server.h"

#include "http/hpack.h"
#include "http/http2_session.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>

using namespace zivazivu::http;
using zivazivu::testing::FakeHttpServer;

namespace {

constexpr quint8 kHeaders = 0x1;
constexpr quint8 kEndStream = 0x1;
constexpr quint8 kEndHeaders = 0x4;

QByteArray frame(quint8 type, quint8 flags, quint32 stream, const QByteArray& payload) {
    QByteArray out(9, Qt::Uninitialized);
    out[0] = char(payload.size() >> 16);
    out[1] = char(payload.size() >> 8);
    out[2] = char(payload.size());
    out[3] = char(type);
    out[4] = char(flags);
    qToBigEndian(stream, out.data() + 5);
    return out + payload;
}

// A string literal of a header block, without Huffman coding.
QByteArray literalString(const QByteArray& text) {
    QByteArray out;
    quint64 length = quint64(text.size());
    if (length < 0x7f) {
        out.append(char(length));
    } else {
        out.append(char(0x7f));
        for (length -= 0x7f; length >= 0x80; length >>= 7)
            out.append(char(0x80 | (length & 0x7f)));
        out.append(char(length));
    }
    return out + text;
}

// Speaks HTTP/2 as a client over a raw socket and keeps what each stream
// was answered.
class RawClient {
public:
    explicit RawClient(quint16 port) {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(m_socket.waitForConnected(5000));
        m_socket.write(Http2Session::kPreface.toByteArray() + frame(0x4, 0, 0, {}));
    }

    void send(const QByteArray& bytes) { m_socket.write(bytes); }

    // The answer's head of a stream, once its last frame came.
    Headers answerOf(quint32 stream) {
        QSignalSpy arrived(&m_socket, &QTcpSocket::readyRead);
        while (!m_ended.contains(stream)) {
            if (m_socket.bytesAvailable() == 0 && !arrived.wait(5000)) {
                ADD_FAILURE() << "stream " << stream << " was never answered";
                return {};
            }
            read();
        }
        return m_heads[stream];
    }

private:
    void read() {
        m_buffer += m_socket.readAll();
        while (m_buffer.size() >= 9) {
            const auto* head = reinterpret_cast<const uchar*>(m_buffer.constData());
            const qsizetype length = head[0] << 16 | head[1] << 8 | head[2];
            if (m_buffer.size() < 9 + length)
                return;
            const quint32 stream = qFromBigEndian<quint32>(head + 5) & 0x7fffffff;
            const QByteArray payload = m_buffer.mid(9, length);
            if (head[3] == kHeaders) {
                const auto block = m_decoder.decode(payload);
                ASSERT_TRUE(block);
                m_heads[stream] = block->fields;
            }
            // An answer ends with END_STREAM, or with the reset that
            // follows an answer given before its request was done.
            if ((head[3] <= kHeaders && (head[4] & kEndStream)) || head[3] == 0x3)
                m_ended[stream] = true;
            m_buffer.remove(0, 9 + length);
        }
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
    hpack::Decoder m_decoder{1 << 20};
    std::map<quint32, Headers> m_heads;
    std::map<quint32, bool> m_ended;
};

QByteArray statusOf(const Headers& head) {
    for (const Header& field : head)
        if (field.name == ":status")
            return field.value;
    return {};
}

} // namespace

// A few bytes that name one large table entry again and again decode to far
// more than the head a server keeps: the stream is refused as an HTTP/1.1
// head that large is, and the table stays in step for the next request.
TEST(Http2Session, AHeadThatDecodesPastTheLimitIsRefusedAndTheConnectionServesOn) {
    FakeHttpServer server;
    server.setReply("GET", QStringLiteral("/after"), {.body = "fine"});
    RawClient client(server.port());
    const QByteArray big(4000, 'a');
    // GET http /, then "x-big" indexed into the table, then named 20 times
    // more by its index (62, the newest entry).
    QByteArray bomb = QByteArray::fromHex("828684") + '\x40' + literalString("x-big") +
                      literalString(big) + QByteArray(20, '\xbe');
    ASSERT_LT(bomb.size(), 16384);
    client.send(frame(kHeaders, kEndHeaders | kEndStream, 1, bomb));
    EXPECT_EQ(statusOf(client.answerOf(1)), "431");

    const QByteArray after =
        QByteArray::fromHex("8286") + '\x04' + literalString("/after") + '\xbe';
    client.send(frame(kHeaders, kEndHeaders | kEndStream, 3, after));
    EXPECT_EQ(statusOf(client.answerOf(3)), "200");

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().target, "/after");
    EXPECT_EQ(server.requests().front().header("x-big"), big);
}
