/*
 * Tests the scripted server from two sides. The fixture tests send requests through
 * QNetworkAccessManager with fetch(), which runs the event loop until the reply finishes and
 * returns what the client saw. The wire tests write raw bytes to a socket, mostly through
 * exchangeBytes(), which needs the server to close the connection, and compare framing, refusals
 * and limits that a regular client would hide or never send. In both, replies are scripted before
 * the request goes out, and the recorded requests are checked afterwards.
 */
#include "support/fake_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::http::Chunk;
using zivazivu::http::Limits;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using Ending = FakeReply::Ending;

namespace {

// What the client saw of one reply. A status of 0 means that no status line reached it.
struct Fetched {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QList<QNetworkReply::RawHeaderPair> headers;
    QByteArrayList pieces; // the body as it arrived, one entry per readyRead
    int piecesBeforeFinished = 0;

    QByteArray body() const { return pieces.join(); }
};

// The defaults describe a plain GET of "/", so a test names just the fields that differ, in
// declaration order as designated initializers require. The 5 s transfer timeout is below the 10 s
// wait in fetch(), so a stalled reply ends as a client error there and not as a failed wait.
struct Call {
    QByteArray method = "GET";
    QString pathAndQuery = QStringLiteral("/");
    QByteArray body{};
    QList<QNetworkReply::RawHeaderPair> headers{};
    std::chrono::milliseconds transferTimeout = 5s;
};

class FakeHttpServerTest : public ::testing::Test {
protected:
    Fetched fetch(const Call& call) {
        QNetworkRequest request(server.url(call.pathAndQuery));
        for (const auto& [name, value] : call.headers)
            request.setRawHeader(name, value);
        request.setTransferTimeout(static_cast<int>(call.transferTimeout.count()));
        QNetworkReply* reply = client.sendCustomRequest(request, call.method, call.body);
        Fetched fetched;
        bool finished = false;
        // Collects the body piece by piece, which lets a test tell a streamed body from one
        // delivered at once. The count stops when the wait below has returned.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            fetched.pieces.append(reply->readAll());
            if (!finished)
                ++fetched.piecesBeforeFinished;
        });
        QSignalSpy done(reply, &QNetworkReply::finished);
        // Waiting on the spy runs the event loop, without which the client makes no progress.
        EXPECT_TRUE(done.wait(10000)) << "the client never finished";
        finished = true;
        fetched.pieces.append(reply->readAll());
        // The last readAll() is often empty, and empty entries would misstate how the body
        // arrived.
        fetched.pieces.removeAll(QByteArray());
        fetched.error = reply->error();
        // Without a status line the attribute is an invalid QVariant, which toInt() turns into 0.
        fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fetched.headers = reply->rawHeaderPairs();
        reply->deleteLater();
        return fetched;
    }

    // GoogleTest builds a new fixture for each test, so scripts, records and kept-alive
    // connections do not carry over from one to the next.
    FakeHttpServer server;
    QNetworkAccessManager client;
};

// Returns the first match, ignoring case. A missing header and an empty one both give an empty
// array.
QByteArray headerOf(const Fetched& fetched, const QByteArray& name) {
    for (const auto& [n, v] : fetched.headers) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

TEST_F(FakeHttpServerTest, AnswersWithTheScriptedStatusHeadersAndBody) {
    server.setReply("POST", QStringLiteral("/v1/items"),
                    {.status = 201,
                     .headers = {{"Content-Type", "application/json"}, {"X-Trace", "t-1"}},
                     .body = R"({"id":7})"});

    const Fetched fetched = fetch({.method = "POST", .pathAndQuery = QStringLiteral("/v1/items")});

    EXPECT_EQ(fetched.error, QNetworkReply::NoError);
    EXPECT_EQ(fetched.status, 201);
    EXPECT_EQ(headerOf(fetched, "X-Trace"), "t-1");
    EXPECT_EQ(headerOf(fetched, "Content-Type"), "application/json");
    EXPECT_EQ(fetched.body(), R"({"id":7})");
}

TEST_F(FakeHttpServerTest, TakesTheQueuedRepliesInOrderBeforeThePersistentOne) {
    const QString path = QStringLiteral("/poll");
    // Set before the queued replies on purpose: the order of the calls must not matter, and
    // "steady" may appear only after "first" and "second" are used up. Its fourth appearance in
    // the loop shows that it is not consumed.
    server.setReply("GET", path, {.body = "steady"});
    server.enqueueReply("GET", path, {.status = 503, .body = "first"});
    server.enqueueReply("GET", path, {.body = "second"});

    QByteArrayList bodies;
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        const Fetched fetched = fetch({.pathAndQuery = path});
        bodies.append(fetched.body());
        statuses.append(fetched.status);
    }

    EXPECT_EQ(bodies, QByteArrayList({"first", "second", "steady", "steady"}));
    EXPECT_EQ(statuses, QList<int>({503, 200, 200, 200}));
}

TEST_F(FakeHttpServerTest, AnswersAnUnscriptedMethodOrPathWith404) {
    server.setReply("GET", QStringLiteral("/known"), {.body = "ok"});

    // Each call misses the script in one respect, the first by method and the second by path.
    // Neither path has escapes or a query, so the raw path in the 404 body equals pathAndQuery.
    for (const Call& call : {Call{.method = "POST", .pathAndQuery = QStringLiteral("/known")},
                             Call{.pathAndQuery = QStringLiteral("/unknown")}}) {
        SCOPED_TRACE(call.method.toStdString() + ' ' + call.pathAndQuery.toStdString());
        const Fetched fetched = fetch(call);
        EXPECT_EQ(fetched.status, 404);
        EXPECT_EQ(fetched.body(),
                  FakeHttpServer::kUnscriptedBody + call.method + ' ' + call.pathAndQuery.toUtf8());
    }
    // Requests nobody scripted are recorded too.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(FakeHttpServerTest, DelaysTheHeadersPastAShortClientTimeoutButNotALongOne) {
    const QString path = QStringLiteral("/slow");
    // The 600 ms delay lies between the two client timeouts, 150 ms and 5 s, so the same
    // persistent reply fails the first fetch and satisfies the second.
    server.setReply("GET", path, {.body = "late", .delayBeforeHeaders = 600ms});

    const Fetched impatient = fetch({.pathAndQuery = path, .transferTimeout = 150ms});
    const Fetched patient = fetch({.pathAndQuery = path, .transferTimeout = 5s});

    // Qt reports an expired transfer timeout as a cancelled operation. The status is 0 because the
    // headers were still held back.
    EXPECT_EQ(impatient.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(impatient.status, 0);
    EXPECT_EQ(patient.error, QNetworkReply::NoError);
    EXPECT_EQ(patient.body(), "late");
}

TEST_F(FakeHttpServerTest, StreamsChunksAsTheyAreWritten) {
    server.setReply(
        "GET", QStringLiteral("/events"),
        {.headers = {{"Content-Type", "text/event-stream"}},
         .chunks = {{0ms, "data: one\n\n"}, {150ms, "data: two\n\n"}, {150ms, "data: three\n\n"}}});

    const Fetched fetched = fetch({.pathAndQuery = QStringLiteral("/events")});

    EXPECT_EQ(fetched.error, QNetworkReply::NoError);
    // A reply given as chunks has no length announced up front, so it goes out with chunked
    // framing.
    EXPECT_EQ(headerOf(fetched, "Transfer-Encoding"), "chunked");
    EXPECT_EQ(fetched.body(), "data: one\n\ndata: two\n\ndata: three\n\n");
    // Two of the three chunks are enough, which tolerates two of them reaching the client in one
    // readyRead.
    EXPECT_GE(fetched.piecesBeforeFinished, 2) << "the body arrived in one piece";
}

TEST_F(FakeHttpServerTest, DroppedConnectionsFailTheClientAfterWhatWasSent) {
    struct Case {
        const char* name;
        FakeReply reply;
        int status;          // the status the client still saw
        QByteArray received; // the body the client still saw
    };
    const QByteArray body = "0123456789abcdef";
    // closeAfterBodyBytes counts body bytes and not chunk framing: with a limit of 6, the chunks
    // "0123" and "456789" give four bytes from the first and two from the second, "012345", just
    // as the plain body does.
    const Case cases[] = {
        {"before any byte", {.body = body, .ending = Ending::CloseBeforeAnswer}, 0, ""},
        {"after the headers",
         {.body = body, .ending = Ending::CloseAfterBodyBytes, .closeAfterBodyBytes = 0},
         200,
         ""},
        {"inside a plain body",
         {.body = body, .ending = Ending::CloseAfterBodyBytes, .closeAfterBodyBytes = 6},
         200,
         "012345"},
        {"inside a chunk",
         {.chunks = {{0ms, "0123"}, {50ms, "456789"}},
          .ending = Ending::CloseAfterBodyBytes,
          .closeAfterBodyBytes = 6},
         200,
         "012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the persistent reply of the same path. Being persistent, it would
        // also drop a repeated request in the same way.
        server.setReply("GET", QStringLiteral("/drop"), c.reply);
        const Fetched fetched = fetch({.pathAndQuery = QStringLiteral("/drop")});
        EXPECT_EQ(fetched.error, QNetworkReply::RemoteHostClosedError);
        EXPECT_EQ(fetched.status, c.status);
        EXPECT_EQ(fetched.body(), c.received);
    }
}

TEST_F(FakeHttpServerTest, LeavesARequestWithoutAnswerToTheClientTimeout) {
    server.setReply("GET", QStringLiteral("/void"), {.ending = Ending::NeverAnswer});

    const Fetched fetched =
        fetch({.pathAndQuery = QStringLiteral("/void"), .transferTimeout = 200ms});

    EXPECT_EQ(fetched.error, QNetworkReply::OperationCanceledError);
    // The request is recorded before its reply is played, so it counts even though no answer was
    // sent.
    EXPECT_EQ(server.requestsTo("GET", QStringLiteral("/void")).size(), 1u);
}

TEST_F(FakeHttpServerTest, RecordsMethodPathQueryHeadersAndRawBody) {
    // The explicit length is needed because of the zero byte: without it the array would end after
    // six bytes. The bytes 0xff and 0xfe are not valid UTF-8, so any text conversion of the body
    // on the way would show.
    const QByteArray body("{\"k\":\xff\x00\xfe}", 9);
    // Scripts are keyed by the decoded path, so "a b" here matches the "a%20b" sent below.
    server.setReply("PUT", QStringLiteral("/v1/notes/a b"), {.status = 204});

    fetch({.method = "PUT",
           .pathAndQuery = QStringLiteral("/v1/notes/a%20b?z=1&a=%C3%A9&z=2&flag"),
           .body = body,
           .headers = {
               {"X-Second", "2"}, {"X-First", "1"}, {"Content-Type", "application/octet-stream"}}});

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& recorded = server.requests().front();
    EXPECT_EQ(recorded.method, "PUT");
    EXPECT_EQ(recorded.path, QStringLiteral("/v1/notes/a b"));
    EXPECT_EQ(recorded.rawPath, "/v1/notes/a%20b");
    // Items keep their order and duplicates: z appears twice, %C3%A9 is decoded to é, and a flag
    // without "=" gets an empty value.
    const std::vector<zivazivu::http::QueryItem> query{
        {"z", "1"}, {"a", "é"}, {"z", "2"}, {"flag", ""}};
    EXPECT_EQ(recorded.query, query);
    EXPECT_EQ(recorded.header("x-first"), "1");
    EXPECT_EQ(recorded.header("X-SECOND"), "2");
    EXPECT_FALSE(recorded.header("X-Third"));
    // Compares names with their exact case, unlike header() above. A missing name would give the
    // size of the list, but the header() checks have already ruled that out for both names.
    const auto position = [&](const char* name) {
        return std::find_if(recorded.headers.begin(), recorded.headers.end(),
                            [&](const auto& h) { return h.name == name; }) -
               recorded.headers.begin();
    };
    EXPECT_LT(position("X-Second"), position("X-First")) << "headers lost their order";
    EXPECT_EQ(recorded.body, body);
    EXPECT_EQ(server.requestsTo("PUT", QStringLiteral("/v1/notes/a b")).size(), 1u);
    EXPECT_TRUE(server.requestsTo("GET", QStringLiteral("/v1/notes/a b")).empty());
}

TEST_F(FakeHttpServerTest, KeepsTheConnectionAliveAcrossRequests) {
    server.setReply("GET", QStringLiteral("/again"), {.body = "x"});

    fetch({.pathAndQuery = QStringLiteral("/again")});
    fetch({.pathAndQuery = QStringLiteral("/again")});

    ASSERT_EQ(server.requests().size(), 2u);
    // Equal ports show that both requests used one TCP connection. The check against 0 keeps two
    // unset ports from passing as equal.
    EXPECT_NE(server.requests()[0].peerPort, 0);
    EXPECT_EQ(server.requests()[0].peerPort, server.requests()[1].peerPort);
}

TEST_F(FakeHttpServerTest, WaitsForRequestsUntilTheyArriveOrTimeOut) {
    QNetworkReply* reply = client.get(QNetworkRequest(server.url(QStringLiteral("/later"))));

    // The wait also drives the client, whose request has only been started so far. The path has no
    // script, but the 404 counts as an arrival all the same.
    EXPECT_TRUE(server.waitForRequests(1));
    // One request was sent, so a total of two is never reached and the short timeout decides.
    EXPECT_FALSE(server.waitForRequests(2, 100ms));
    reply->deleteLater();

    server.reset();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(FakeHttpServerTest, ResetForgetsTheScripts) {
    server.setReply("GET", QStringLiteral("/gone"), {.body = "x"});
    server.reset();

    EXPECT_EQ(fetch({.pathAndQuery = QStringLiteral("/gone")}).status, 404);
}

// Talks raw bytes, where the exact framing matters.
QByteArray exchangeBytes(quint16 port, const QByteArray& bytes) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // This blocks without running the event loop; the operating system completes the connection to
    // a listening port by itself.
    EXPECT_TRUE(socket.waitForConnected(5000));
    socket.write(bytes);
    QByteArray received;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    // The end of the answer is recognised by the disconnect alone, so the bytes sent must make the
    // server close, through "Connection: close" or a refusal. Otherwise this fails after 5 s.
    EXPECT_TRUE(closed.wait(5000)) << "the server kept the connection open";
    return received + socket.readAll();
}

TEST(FakeHttpServerWire, AnswersPipelinedRequestsInOrderOnOneConnection) {
    FakeHttpServer server;
    // The first reply is the slow one, so an answer to /b that did not wait its turn would come
    // out ahead of it.
    server.setReply("GET", QStringLiteral("/a"), {.body = "slow", .delayBeforeHeaders = 100ms});
    server.setReply("GET", QStringLiteral("/b"), {.body = "fast"});
    server.setReply("HEAD", QStringLiteral("/b"), {.body = "fast"});

    // Just the last request asks to close, so the first two must leave the connection open. The
    // HEAD answer announces a length of 4 but carries no body; stray bytes there would shift
    // everything after it.
    const QByteArray received =
        exchangeBytes(server.port(), "GET /a HTTP/1.1\r\nHost: h\r\n\r\n"
                                     "HEAD /b HTTP/1.1\r\nHost: h\r\n\r\n"
                                     "GET /b HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");

    EXPECT_EQ(received, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nslow"
                        "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n"
                        "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfast");
}

TEST(FakeHttpServerWire, DecodesAChunkedRequestBody) {
    FakeHttpServer server;
    server.setReply("POST", QStringLiteral("/upload"), {.status = 202});

    // The sizes 3 and 2 give "Hel" and "lo", joined to "Hello". The chunk extension "name=x" and
    // the trailer after the zero chunk must be read past without ending up in the body.
    const QByteArray received =
        exchangeBytes(server.port(), "POST /upload HTTP/1.1\r\nHost: h\r\n"
                                     "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                     "3;name=x\r\nHel\r\n2\r\nlo\r\n0\r\nX-Trailer: t\r\n\r\n");

    EXPECT_TRUE(received.startsWith("HTTP/1.1 202 Accepted\r\n")) << received.toStdString();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().body, "Hello");
}

TEST(FakeHttpServerWire, ConfirmsAnExpectedBodyBeforeItIsSent) {
    FakeHttpServer server;
    server.setReply("POST", QStringLiteral("/big"), {.body = "got it"});
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));

    // Only the head is sent, announcing four body bytes that the client holds back until it is
    // told to continue.
    socket.write(
        "POST /big HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    ASSERT_TRUE(QSignalSpy(&socket, &QTcpSocket::readyRead).wait(5000));
    // An exact comparison: the final answer must not have been sent before the body came.
    EXPECT_EQ(socket.readAll(), "HTTP/1.1 100 Continue\r\n\r\n");
    socket.write("body");

    EXPECT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().front().body, "body");
}

// One request to be refused, with the status expected and the limits of the server that gets it.
struct Refusal {
    const char* name;
    QByteArray request;
    int status;
    Limits limits{};
};

// Each refused request gets its error status, the connection closes, and
// the handler never sees it.
void expectRefusals(std::initializer_list<Refusal> refusals) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The limits are given at construction, so each case needs its own server, which also
        // starts with no recorded requests.
        FakeHttpServer server(refusal.limits);
        // With both methods scripted, a request that slipped through would get a 200 and be
        // recorded, not fail with an unrelated 404.
        server.setReply("GET", QStringLiteral("/"), {.body = "never"});
        server.setReply("POST", QStringLiteral("/"), {.body = "never"});

        const QByteArray received = exchangeBytes(server.port(), refusal.request);

        EXPECT_TRUE(received.startsWith("HTTP/1.1 " + QByteArray::number(refusal.status) + ' '))
            << received.left(200).toStdString();
        EXPECT_TRUE(received.contains("\r\nConnection: close\r\n"));
        EXPECT_TRUE(server.requests().empty());
    }
}

TEST(FakeHttpServerWire, RefusesMalformedRequests) {
    // Most cases break the syntax and give 400; a transfer coding or version that is well formed
    // but not supported gives 501 or 505. In "chunk without line end" the size is 2, so "c" stands
    // where the line end after "ab" belongs.
    expectRefusals({
        {"garbage request line", "GARBAGE\r\n\r\n", 400},
        {"target not a path", "GET example HTTP/1.1\r\n\r\n", 400},
        {"header without colon", "GET / HTTP/1.1\r\nHost h\r\n\r\n", 400},
        {"folded header", "GET / HTTP/1.1\r\nX-A: 1\r\n X-B: 2\r\n\r\n", 400},
        {"space before colon", "GET / HTTP/1.1\r\nHost : h\r\n\r\n", 400},
        {"conflicting lengths",
         "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"length and chunked",
         "POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         400},
        {"bad chunk size",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", 400},
        {"chunk without line end",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", 400},
        {"unknown transfer coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n",
         501},
        {"other version", "GET / HTTP/2.0\r\n\r\n", 505},
    });
}

TEST(FakeHttpServerWire, RefusesRequestsOverTheLimits) {
    // The declared body of 64 MiB + 1 is never sent, so the length alone must trigger the refusal.
    // Where 4 MiB do follow, the client must still receive the 413. In the chunked case the first
    // 8 bytes fit within 12 and the second chunk makes 16. In the trailer case the head takes 47
    // bytes, below the limit of 100, and the trailer line alone exceeds it.
    expectRefusals({
        {"headers over the default 64 KiB",
         "GET / HTTP/1.1\r\nX-Big: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n", 431},
        {"declared body over the default 64 MiB",
         "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(64 * 1024 * 1024 + 1) +
             "\r\n\r\n",
         413},
        {"declared body over the limit, sent anyway",
         "POST / HTTP/1.1\r\nContent-Length: 4194304\r\n\r\n" + QByteArray(4 * 1024 * 1024, 'b'),
         413, Limits{.maxBodyBytes = 1024}},
        {"chunked body over the limit",
         "POST / HTTP/1.1\r\nTransfer-Encoding: "
         "chunked\r\n\r\n8\r\n12345678\r\n8\r\n12345678\r\n0\r\n\r\n",
         413, Limits{.maxBodyBytes = 12}},
        {"trailers over the limit",
         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-T: " + QByteArray(100, 't') +
             "\r\n\r\n",
         431, Limits{.maxHeaderBytes = 100}},
    });
}

TEST(FakeHttpServerWire, AcceptsHeadersAndBodyJustUnderTheLimits) {
    FakeHttpServer server(Limits{.maxHeaderBytes = 200, .maxBodyBytes = 8});
    server.setReply("POST", QStringLiteral("/"), {.body = "fine"});
    QByteArray head = "POST / HTTP/1.1\r\nConnection: close\r\nContent-Length: 8\r\n";
    head += "X-Pad: " + QByteArray(200 - head.size() - 2 - 9, 'p') + "\r\n\r\n";
    ASSERT_EQ(head.size(), 200);

    // Head and body are exactly as large as their limits, 200 and 8 bytes, so a limit itself is
    // still accepted.
    const QByteArray received = exchangeBytes(server.port(), head + "12345678");

    EXPECT_TRUE(received.endsWith("\r\n\r\nfine")) << received.toStdString();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().body, "12345678");
}

} // namespace
