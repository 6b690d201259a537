/*
 * Drives the HTTP client against a local server, mostly over HTTP/2, and compares what each side
 * saw. The options choose the protocol before the first request, and the server records version,
 * headers, body and peer port of what it receives. Equal peer ports show that requests shared a
 * connection. The later tests hold streams open, cut an answer short and exceed the server's body
 * limit, to see which failure the caller gets.
 */
#include "core/network/http_client.h"

#include "core/network/abort_signal.h"

#include "support/fake_http_server.h"
#include "support/http_failures.h"
#include "support/sync_wait.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <set>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::httpFailureOf;
using zivazivu::testing::jsonReply;
using zivazivu::testing::syncWait;

namespace {

HttpClientOptions optionsFor(const QUrl& base, bool http2) {
    HttpClientOptions options;
    options.baseUrl = base;
    // With prior knowledge the client speaks HTTP/2 from the first byte on a plain connection,
    // without an upgrade from HTTP/1.1.
    options.http2PriorKnowledge = http2;
    return options;
}

} // namespace

TEST(HttpClientOverHttp2, SpeaksTheProtocolItIsToldAndSaysWhetherItMultiplexes) {
    struct Case {
        bool http2;
        const char* version;
    };
    for (const Case& c : {Case{true, "HTTP/2"}, Case{false, "HTTP/1.1"}}) {
        SCOPED_TRACE(c.version);
        FakeHttpServer server;
        server.setReply("POST", "/v1/x", jsonReply(201, R"({"id":7,"tags":["a"]})"));
        // The first callback supplies the bearer token and the second the profile id, both checked
        // below as request headers. The token comes from a coroutine, so the client has to await
        // it before it can send.
        HttpClient client(optionsFor(server.baseUrl(), c.http2),
                          {[](bool) -> QCoro::Task<std::optional<QString>> {
                               co_return QStringLiteral("token-1");
                           },
                           [] { return std::optional<qint64>(3); },
                           [] { return QStringLiteral("macOS-abcdefghijkl"); }});
        // False in both cases: the client does not claim to multiplex from its options alone, only
        // after an exchange over HTTP/2.
        EXPECT_FALSE(client.multiplexes());
        const HttpResponse response = syncWait(client.post(
            QStringLiteral("/v1/x"), boost::json::parse(R"({"b":1,"a":null})"), {{"q", "é &"}}));
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.body, boost::json::parse(R"({"id":7,"tags":["a"]})"));
        EXPECT_EQ(client.multiplexes(), c.http2);
        const auto& sent = server.requests().at(0);
        EXPECT_EQ(sent.version, c.version);
        // The value é & is sent as UTF-8 and percent-encoded: é gives %C3%A9, the space %20 rather
        // than a plus sign, and the ampersand %26, so that it does not split the query.
        EXPECT_EQ(sent.rawQuery, "q=%C3%A9%20%26");
        EXPECT_EQ(sent.body, R"({"b":1,"a":null})");
        EXPECT_EQ(sent.header("authorization"), "Bearer token-1");
        EXPECT_EQ(sent.header("x-profile-id"), "3");
        EXPECT_EQ(sent.header("content-type"), "application/json");
        EXPECT_EQ(sent.header("host"), "127.0.0.1:" + QByteArray::number(server.port()));
    }
}

// Over one HTTP/2 connection every request is under way at once; over
// HTTP/1.1 the client would keep six.
TEST(HttpClientOverHttp2, ManyRequestsTravelSideBySideOnOneConnection) {
    constexpr int kRequests = 40;
    FakeHttpServer server;
    HttpClient client(optionsFor(server.baseUrl(), true), {});
    // A reply that never ends keeps each stream open, so all 40 requests can arrive only if the
    // client has them under way together.
    server.setReply("GET", "/held", FakeReply{.ending = http::Reply::Ending::NeverAnswer});
    // All held requests share this one signal, so a single abort ends them.
    const auto release = std::make_shared<AbortSignal>();
    std::vector<QCoro::Task<HttpResponse>> held;
    for (int i = 0; i < kRequests; ++i)
        held.push_back(client.get(QStringLiteral("/held"), {},
                                  RequestOptions{.extras = {}, .headers = {}, .abort = release}));
    // With a limit of six at a time the seventh request would wait for an answer that never comes,
    // and this wait would run out.
    ASSERT_TRUE(server.waitForRequests(kRequests, 10s));
    std::set<quint16> connections;
    // The client's port names the connection, so a set of one means that all 40 streams share it.
    for (const auto& request : server.requests())
        connections.insert(request.peerPort);
    EXPECT_EQ(connections.size(), 1u);

    // Answers of every size come whole while the others wait, the client's
    // windows and the frame size notwithstanding.
    const QByteArray large(200'000, 'x');
    server.setReply("GET", "/large", FakeReply{200, {{"Content-Type", "text/plain"}}, large});
    const QByteArray upload(150'000, 'y');
    server.setReply("PUT", "/upload", jsonReply(200, R"({"ok":true})"));
    EXPECT_EQ(syncWait(client.get(QStringLiteral("/large"))).rawBody, large);
    HttpRequest put{"PUT", QStringLiteral("/upload"), {}, RawBody{upload, "text/plain"}, {}};
    EXPECT_EQ(syncWait(client.send(std::move(put))).status, 200);
    EXPECT_EQ(server.requestsTo("PUT", "/upload").at(0).body, upload);

    release->abort();
    // Each task is awaited, so the abort must reach all of them, and as a cancellation rather than
    // a connection failure.
    for (QCoro::Task<HttpResponse>& request : held)
        EXPECT_EQ(httpFailureOf([&] { syncWait(std::move(request)); }).kind(),
                  HttpFailure::Kind::Cancel);
}

// The stream is reset mid-answer, as a server does whose source fails.
TEST(HttpClientOverHttp2, AnAnswerBrokenOffIsAConnectionFailure) {
    FakeHttpServer server;
    FakeReply cut = jsonReply(200, R"({"long":"answer"})");
    cut.ending = http::Reply::Ending::CloseAfterBodyBytes;
    // Four bytes of the JSON body go out before the break, so the client has the status and part
    // of the body when the stream ends. Status 200 must not make that a success.
    cut.closeAfterBodyBytes = 4;
    server.setReply("POST", "/x", cut);
    HttpClient client(optionsFor(server.baseUrl(), true), {});
    const HttpFailure failure =
        httpFailureOf([&] { syncWait(client.post(QStringLiteral("/x")), 10s); });
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::ConnectionError);
    // The request was sent once: a broken answer to a POST is not tried again, as the server may
    // already have acted on it.
    EXPECT_EQ(server.requestsTo("POST", "/x").size(), 1u);
}

// The refusal comes before the whole body has gone out; the rest the client
// sends on the closed stream is dropped and the connection serves on.
TEST(HttpClientOverHttp2, ABodyOverTheServersLimitIsRefusedAndTheConnectionGoesOn) {
    // The body below has 150'000 bytes against a limit of 1000, so the server can refuse it long
    // before the client has sent it all.
    FakeHttpServer server(http::Limits{.maxHeaderBytes = 64 * 1024, .maxBodyBytes = 1000});
    server.setReply("PUT", "/upload", jsonReply(200, R"({"ok":true})"));
    server.setReply("GET", "/after", jsonReply(200, R"({"ok":true})"));
    HttpClient client(optionsFor(server.baseUrl(), true), {});
    HttpRequest put{
        "PUT", QStringLiteral("/upload"), {}, RawBody{QByteArray(150'000, 'y'), "text/plain"}, {}};
    const HttpFailure refused = httpFailureOf([&] { syncWait(client.send(std::move(put)), 10s); });
    // The refusal arrives as an HTTP status, not as a connection failure, although the upload was
    // still unfinished.
    EXPECT_EQ(refused.status(), 413);
    // The refused upload is not in the server's record, so the reply set for it was not used.
    EXPECT_TRUE(server.requestsTo("PUT", "/upload").empty());
    EXPECT_EQ(syncWait(client.get(QStringLiteral("/after"))).status, 200);
    std::set<quint16> connections;
    for (const auto& request : server.requests())
        connections.insert(request.peerPort);
    EXPECT_EQ(connections.size(), 1u);
}
