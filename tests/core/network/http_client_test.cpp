/*
 * Drives a real HttpClient against a scripted server and checks what reaches that server, what
 * comes back as an HttpResponse and what is thrown as an HttpFailure. The client reads its token,
 * profile and client id through callbacks into the fixture, whose counters tell how often it asked
 * for a token or forced a new one. Retries are judged by the number of requests or token reads.
 * Tests about time use either short real limits or a clock moved by hand; with the clock, the
 * request must be at the server, or the awaited pause begun, before time is moved on.
 */
#include "core/network/http_client.h"

#include "core/network/pending_writes.h"
#include "core/network/session_refusal.h"

#include "support/fake_http_server.h"
#include "support/http_failures.h"
#include "support/loopback_tls_server.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::httpFailureOf;
using zivazivu::testing::jsonReply;
using zivazivu::testing::LoopbackTlsServer;
using zivazivu::testing::ManualClock;
using zivazivu::testing::RecordedRequest;
using zivazivu::testing::syncWait;
using Ending = http::Reply::Ending;

namespace {

// The token source of the chain: counts forced refreshes.
struct FakeIdentity {
    std::optional<QString> token = QStringLiteral("token-1");
    // Empty stands for a refresh that yields nothing: the forced read then clears `token` as well.
    std::optional<QString> refreshed = QStringLiteral("token-2");
    std::optional<qint64> activeProfile = 3;
    int forcedRefreshes = 0;
    // Goes up on forced and plain reads alike, so a test that counts tries by it must not run into
    // a 401.
    int tokenReads = 0;
};

FakeReply ending(Ending how) {
    FakeReply reply;
    reply.ending = how;
    return reply;
}

// Clients made here keep a pointer to the fixture in their callbacks, so they must not be used
// after it is gone; the tests hold them as locals.
class HttpClientTest : public ::testing::Test {
protected:
    // The callbacks read `identity` when they are called, not when the client is made, so a test
    // may change the token, the refresh result or the profile on a client already in use.
    HttpClient makeClient(std::chrono::milliseconds receive = 60s) {
        HttpClientOptions options;
        options.baseUrl = server.baseUrl();
        options.receiveTimeout = receive;
        RequestIdentity requestIdentity{
            [this](bool force) -> QCoro::Task<std::optional<QString>> {
                ++identity.tokenReads;
                if (force) {
                    ++identity.forcedRefreshes;
                    // The overwrite comes before the return below, so the forced call itself
                    // already gives the new token, and later unforced calls give it too.
                    identity.token = identity.refreshed;
                }
                // A copy: this compiler moves from a member named in co_return.
                co_return std::optional<QString>(identity.token);
            },
            [this] { return identity.activeProfile; },
            [] { return QStringLiteral("macOS-abcdefghijkl"); },
        };
        return HttpClient(std::move(options), std::move(requestIdentity));
    }

    QByteArray sentHeader(std::size_t index, QByteArrayView name) const {
        return server.requests().at(index).header(name).value_or("<none>");
    }

    FakeHttpServer server;
    FakeIdentity identity;
};

TEST_F(HttpClientTest, AttachesTheTokenTheActiveProfileAndTheClientId) {
    server.setReply("GET", "/auth/me", jsonReply(200, R"({"name":"Ana"})"));
    HttpClient client = makeClient();
    const HttpResponse response = syncWait(client.get(QStringLiteral("/auth/me")));
    EXPECT_EQ(response.body.at("name").as_string(), "Ana");
    EXPECT_EQ(sentHeader(0, "Authorization"), "Bearer token-1");
    EXPECT_EQ(sentHeader(0, "X-Profile-Id"), "3");
    EXPECT_EQ(sentHeader(0, "X-Client-Id"), "macOS-abcdefghijkl");
}

TEST_F(HttpClientTest, SkipAuthSendsNoIdentityHeaders) {
    server.setReply("POST", "/auth/device-login", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    // The mark travels in the request's extras, not as a header. The fixture still has a token, a
    // profile and a client id to give, so headers that stay out do so because of the mark.
    syncWait(client.post(QStringLiteral("/auth/device-login"),
                         boost::json::value{{"platform", "macos"}}, {}, {{{kSkipAuth, true}}, {}}));
    for (const char* name : {"Authorization", "X-Profile-Id", "X-Client-Id"})
        EXPECT_EQ(sentHeader(0, name), "<none>") << name;
}

TEST_F(HttpClientTest, WithoutATokenTheRequestLeavesBare) {
    // Token and profile are both emptied while the client id callback still answers, so the
    // missing X-Client-Id shows that a value at hand is not enough for that header to be sent.
    identity.token.reset();
    identity.activeProfile.reset();
    server.setReply("GET", "/x", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    syncWait(client.get(QStringLiteral("/x")));
    for (const char* name : {"Authorization", "X-Profile-Id", "X-Client-Id"})
        EXPECT_EQ(sentHeader(0, name), "<none>") << name;
}

TEST_F(HttpClientTest, TheProfileHeaderFollowsTheRequestsOwnIntegerProfile) {
    server.setReply("GET", "/x", jsonReply(200, "{}"));
    server.setReply("POST", "/x", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    // Four sources in turn, with 3 as the active profile: an integer in the query gives 7, the
    // text "7" there is not taken and leaves 3, an integer in the body gives 9, and a header set
    // by the caller, its name matched in any case, stays at 11.
    syncWait(client.get(QStringLiteral("/x"), {{"profile_id", 7}}));
    syncWait(client.get(QStringLiteral("/x"), {{"profile_id", "7"}}));
    syncWait(client.post(QStringLiteral("/x"), boost::json::value{{"profile_id", 9}}));
    syncWait(client.get(QStringLiteral("/x"), {}, {{}, {{"x-profile-ID", "11"}}}));
    EXPECT_EQ(sentHeader(0, "X-Profile-Id"), "7");
    EXPECT_EQ(sentHeader(1, "X-Profile-Id"), "3");
    EXPECT_EQ(sentHeader(2, "X-Profile-Id"), "9");
    EXPECT_EQ(sentHeader(3, "X-Profile-Id"), "11");
    EXPECT_EQ(server.requests().at(0).rawQuery, "profile_id=7");
}

TEST_F(HttpClientTest, KeepsTheOrderAndKindsOfQueryAndBody) {
    server.setReply("PATCH", "/preferences/user", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    syncWait(client.patch(QStringLiteral("/preferences/user"),
                          boost::json::value{{"z", 1}, {"a", 1.5}, {"m", nullptr}},
                          {{"q", "a b&c"}, {"n", 2}, {"skip", nullptr}}));
    const RecordedRequest& sent = server.requests().at(0);
    // Keys leave in the order given, z before a, and null stays in the body as a value. A double
    // is written in Boost.JSON's exponent form, so 1.5 becomes 1.5E0 while the integer 1 stays
    // plain.
    EXPECT_EQ(sent.body, R"({"z":1,"a":1.5E0,"m":null})");
    // In the query a null entry is dropped, `skip` here, whereas the body keeps its null. The
    // space becomes %20 and the ampersand %26; left bare, the ampersand would split the value into
    // two parameters.
    EXPECT_EQ(sent.rawQuery, "q=a%20b%26c&n=2");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, StatusBelow400IsASuccessAnd400AFailureWithItsBody) {
    server.setReply("GET", "/ok", jsonReply(399, R"({"a":1})"));
    server.setReply("GET", "/bad", jsonReply(400, R"({"detail":"nope"})"));
    HttpClient client = makeClient();
    EXPECT_EQ(syncWait(client.get(QStringLiteral("/ok"))).status, 399);
    const HttpFailure failure =
        httpFailureOf([&] { syncWait(client.get(QStringLiteral("/bad"))); });
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::BadResponse);
    EXPECT_EQ(failure.status(), 400);
    EXPECT_EQ(failure.response()->body.at("detail").as_string(), "nope");
}

TEST_F(HttpClientTest, MalformedJsonAndAWrongShapeAreFailures) {
    server.setReply("GET", "/broken", jsonReply(200, R"({"a":)"));
    server.setReply("GET", "/list", jsonReply(200, "[1,2]"));
    HttpClient client = makeClient();
    const HttpFailure broken =
        httpFailureOf([&] { syncWait(client.get(QStringLiteral("/broken"))); });
    EXPECT_EQ(broken.kind(), HttpFailure::Kind::BadResponse);
    EXPECT_EQ(broken.status(), 200);
    // An array is valid JSON and passes the client itself; only requireObject turns it down, and
    // its failure still holds the answer with the array.
    const HttpResponse list = syncWait(client.get(QStringLiteral("/list")));
    const HttpFailure shape = httpFailureOf([&] { requireObject(list); });
    EXPECT_EQ(shape.kind(), HttpFailure::Kind::BadResponse);
    EXPECT_TRUE(shape.response()->body.is_array());
}

// A write counts as pending from its start to its end, failed or not; a read
// never does.
TEST_F(HttpClientTest, AWriteIsPendingWhileItRuns) {
    struct Case {
        QByteArray method;
        int status;
        int pendingWhileRunning;
    } cases[] = {
        {"GET", 200, 0},   {"POST", 200, 1},   {"PUT", 200, 1},
        {"PATCH", 200, 1}, {"DELETE", 200, 1}, {"POST", 500, 1},
    };
    HttpClient client = makeClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.constData() + std::string(" ") + std::to_string(c.status));
        server.reset();
        FakeReply reply = jsonReply(c.status, "{}");
        // Holds the answer back so the count is read while the request is still open; without the
        // delay a write might be over by then.
        reply.delayBeforeHeaders = 200ms;
        server.setReply(c.method, "/x", reply);
        // PendingWrites is shared by the whole process, so the checks compare with the count found
        // here rather than with zero.
        const int before = PendingWrites::instance().count();
        // A QCoro task starts running when it is called, before anyone awaits it, so the request
        // is under way while the test looks at the count.
        QCoro::Task<HttpResponse> running =
            client.send({c.method, QStringLiteral("/x"), {}, {}, {}});
        ASSERT_TRUE(server.waitForRequests(1));
        EXPECT_EQ(PendingWrites::instance().count() - before, c.pendingWhileRunning);
        try {
            syncWait(std::move(running));
        } catch (const HttpFailure&) {
        }
        EXPECT_EQ(PendingWrites::instance().count(), before);
    }
}

TEST_F(HttpClientTest, APlainTextAnswerArrivesAsText) {
    server.setReply("GET", "/text", {200, {{"Content-Type", "text/plain"}}, "hello"});
    HttpClient client = makeClient();
    EXPECT_EQ(syncWait(client.get(QStringLiteral("/text"))).body.as_string(), "hello");
}

// Hung answers time out on the test's clock, which also paces the retries.
class RetryTest : public HttpClientTest {
protected:
    // Unlike every pause: the aborted try's watchdog starts its wait again
    // and stays armed until the try's coroutine resumes, so a wait as long
    // as a pause would pass for it.
    static constexpr std::chrono::milliseconds kReceive = 1500ms;

    RetryTest() {
        clock.install();
        server.setReply("GET", "/hang", ending(Ending::NeverAnswer));
    }

    // Times the current try out, then checks that the next one comes
    // exactly `delay` later.
    void timeOutThenExpectNextTryAfter(std::chrono::milliseconds delay, std::size_t tries) {
        clock.advance(kReceive);
        // Waits until the client has begun its pause; time moved on earlier would not count
        // towards it.
        ASSERT_TRUE(clock.waitForCallIn(delay)) << "no pause of " << delay.count() << " ms";
        // Stops 1 ms short. For a pause of 250 ms the clock moves 249, a wait of 1 must still be
        // open and the server must have seen no new request; the last millisecond then lets the
        // next try go.
        clock.advance(delay - 1ms);
        ASSERT_TRUE(clock.waitForCallIn(1ms)) << "the pause ended early";
        // `tries` is the total the server will have recorded after the pause, on all paths, so
        // before it there is one fewer.
        ASSERT_EQ(server.requests().size(), tries - 1);
        clock.advance(1ms);
        ASSERT_TRUE(server.waitForRequests(tries));
    }

    ManualClock clock;
};

TEST_F(RetryTest, AFailingRequestIsTriedFourTimesAfter250500And1000Ms) {
    HttpClient client = makeClient(kReceive);
    auto task = client.get(QStringLiteral("/hang"));
    ASSERT_TRUE(server.waitForRequests(1));
    timeOutThenExpectNextTryAfter(250ms, 2);
    timeOutThenExpectNextTryAfter(500ms, 3);
    timeOutThenExpectNextTryAfter(1000ms, 4);
    // The fourth try ends the request: no pause follows it. In clock time that makes 4 x 1.5 s of
    // waiting and 1.75 s of pauses, 7.75 s in all.
    clock.advance(kReceive);
    EXPECT_EQ(httpFailureOf([&] { syncWait(std::move(task)); }).kind(),
              HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(RetryTest, AFailureFollowedBySuccessGivesTheSuccess) {
    // A queued reply is used once and before the standing one, so the first try hangs and the
    // second gets the 200.
    server.enqueueReply("GET", "/x", ending(Ending::NeverAnswer));
    server.setReply("GET", "/x", jsonReply(200, R"({"ok":true})"));
    HttpClient client = makeClient(kReceive);
    auto task = client.get(QStringLiteral("/x"));
    ASSERT_TRUE(server.waitForRequests(1));
    timeOutThenExpectNextTryAfter(250ms, 2);
    EXPECT_TRUE(syncWait(std::move(task)).body.at("ok").as_bool());
}

TEST_F(RetryTest, AResendAfter401ThatHangsIsRetriedAndThenFails) {
    server.enqueueReply("GET", "/hang", jsonReply(401, "{}"));
    HttpClient client = makeClient(kReceive);
    auto task = client.get(QStringLiteral("/hang"));
    // Two requests arrive without the clock moving: the one answered 401 and its resend with the
    // new token. The resend then counts as the first of four tries, hence five requests in the
    // end.
    ASSERT_TRUE(server.waitForRequests(2));
    timeOutThenExpectNextTryAfter(250ms, 3);
    timeOutThenExpectNextTryAfter(500ms, 4);
    timeOutThenExpectNextTryAfter(1000ms, 5);
    clock.advance(kReceive);
    EXPECT_EQ(httpFailureOf([&] { syncWait(std::move(task)); }).kind(),
              HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(identity.forcedRefreshes, 1);
}

// Deleting a client takes its answers with it; its request, waiting for an
// answer or in the pause before a retry, then ends as cancelled and sends
// nothing more.
TEST_F(RetryTest, ARequestWhoseClientIsDeletedEndsAsCancelled) {
    struct Case {
        const char* path;
        bool inThePause;
    };
    for (const Case c : {Case{"/answer", false}, Case{"/pause", true}}) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        server.setReply("GET", path, ending(Ending::NeverAnswer));
        const std::size_t before = server.requests().size();
        std::unique_ptr<HttpClient> client(new HttpClient(makeClient(kReceive)));
        auto task = client->get(path);
        ASSERT_TRUE(server.waitForRequests(before + 1));
        if (c.inThePause) {
            clock.advance(kReceive);
            ASSERT_TRUE(clock.waitForCallIn(250ms));
        }
        client.reset();
        // Lets the pause run out after the deletion: a retry would leave now, and the count of one
        // request below shows that none did.
        if (c.inThePause)
            clock.advance(250ms);
        const HttpFailure failure = httpFailureOf([&] { syncWait(std::move(task)); });
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::Cancel);
        EXPECT_EQ(failure.message(), u"The request ended with its client.");
        EXPECT_EQ(server.requestsTo("GET", path).size(), 1u);
    }
}

TEST_F(HttpClientTest, AConnectionFailureIsRetriedEvenForAPost) {
    // Listening and closing again yields a port number on which nothing accepts, so a connection
    // to it is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    int tries = 0;
    HttpClientOptions options;
    options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    // No server records anything here, so the tries are counted by the token reads, one for each
    // try. The other two callbacks are left empty.
    HttpClient client(options, {[&](bool) -> QCoro::Task<std::optional<QString>> {
                                    ++tries;
                                    co_return std::nullopt;
                                },
                                {},
                                {}});
    const HttpFailure failure = httpFailureOf([&] { syncWait(client.post(QStringLiteral("/x"))); });
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::ConnectionError);
    // Nothing reached a server, so sending the POST again cannot write twice; that is what allows
    // it four tries.
    EXPECT_TRUE(failure.unsent());
    EXPECT_EQ(tries, 4);
}

// The server acted on a request whose answer was cut short: a read is sent
// again, a write is not, as it would be written twice. Tries are counted where
// the client makes them (each reads the token): Qt's own transport may resend
// a request whose connection closed before it saw the answer begin.
TEST_F(HttpClientTest, ADroppedAnswerIsAConnectionFailureRetriedOnlyForAReadOrAnIdempotentWrite) {
    FakeReply cut = jsonReply(200, R"({"long":"answer"})");
    cut.ending = Ending::CloseAfterBodyBytes;
    // The connection closes after the four bytes {"lo, in the middle of a body that would
    // otherwise parse.
    cut.closeAfterBodyBytes = 4;
    // PUT stands with GET because repeating it leaves the same result; POST and PATCH may have
    // been carried out already and get a single try.
    const std::pair<const char*, int> cases[] = {{"POST", 1}, {"PATCH", 1}, {"PUT", 4}, {"GET", 4}};
    HttpClient client = makeClient();
    for (const auto& [method, tries] : cases) {
        SCOPED_TRACE(method);
        server.setReply(method, "/x", cut);
        const int tokenReadsBefore = identity.tokenReads;
        const HttpFailure failure = httpFailureOf([&] {
            HttpRequest request;
            request.method = method;
            request.path = QStringLiteral("/x");
            syncWait(client.send(std::move(request)), 10s);
        });
        EXPECT_EQ(failure.kind(), HttpFailure::Kind::ConnectionError);
        EXPECT_FALSE(failure.unsent());
        EXPECT_EQ(identity.tokenReads - tokenReadsBefore, tries);
        EXPECT_GE(server.requestsTo(method, "/x").size(), std::size_t(tries));
    }
}

// The clock stands still for the whole test. A retry would have to wait for it to move, so the 500
// coming back at all shows that no pause was begun.
TEST_F(RetryTest, AServerErrorIsNeverRetried) {
    server.setReply("GET", "/x", jsonReply(500, "{}"));
    HttpClient client = makeClient();
    const HttpFailure failure = httpFailureOf([&] { syncWait(client.get(QStringLiteral("/x"))); });
    EXPECT_EQ(failure.status(), 500);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, AHungServerEndsInAReceiveTimeoutRetriedOnlyForSafeMethods) {
    server.setReply("GET", "/hang", ending(Ending::NeverAnswer));
    server.setReply("POST", "/hang", ending(Ending::NeverAnswer));
    HttpClient client = makeClient(100ms);
    // The GET is tried four times (0.25 + 0.5 + 1 s of waits on the way).
    const HttpFailure get =
        httpFailureOf([&] { syncWait(client.get(QStringLiteral("/hang")), 10s); });
    EXPECT_EQ(get.kind(), HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(server.requestsTo("GET", "/hang").size(), 4u);
    const HttpFailure post = httpFailureOf([&] { syncWait(client.post(QStringLiteral("/hang"))); });
    EXPECT_EQ(post.kind(), HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(server.requestsTo("POST", "/hang").size(), 1u);
    const HttpFailure withBody = httpFailureOf([&] {
        syncWait(client.post(QStringLiteral("/hang"), boost::json::value{{"a", 1}}));
    });
    EXPECT_EQ(withBody.kind(), HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(server.requestsTo("POST", "/hang").size(), 2u);
}

TEST_F(HttpClientTest, AnAnswerLargerThanAnyTheServerSendsIsRefused) {
    // 4098 bytes of valid JSON against a limit of 1024: the blanks make the size, not the content,
    // the reason for the refusal.
    server.setReply("GET", "/big", jsonReply(200, "[" + QByteArray(4096, ' ') + "]"));
    HttpClientOptions options;
    options.baseUrl = server.baseUrl();
    options.maxAnswerBytes = 1024;
    HttpClient client(
        options,
        {[](bool) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }, {}, {}});
    const HttpFailure failure =
        httpFailureOf([&] { syncWait(client.get(QStringLiteral("/big"))); });
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::BadResponse);
    EXPECT_EQ(server.requestsTo("GET", "/big").size(), 1u);
}

// The receive limit bounds the whole answer, not the silence between its
// pieces.
TEST_F(HttpClientTest, AnAnswerThatTricklesInEndsInAReceiveTimeout) {
    // Fifteen pieces 100 ms apart take 1.5 s. Each silence is shorter than the limit of 300 ms, so
    // a limit that started anew with every piece would never fire, and the whole would end as a
    // valid array.
    FakeReply trickle;
    for (int i = 0; i < 15; ++i)
        trickle.chunks.push_back({100ms, i == 0 ? QByteArray("[0") : QByteArray(",0")});
    trickle.chunks.push_back({0ms, QByteArray("]")});
    server.setReply("POST", "/slow", trickle);
    HttpClient client = makeClient(300ms);
    EXPECT_EQ(httpFailureOf([&] { syncWait(client.post(QStringLiteral("/slow")), 10s); }).kind(),
              HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(server.requestsTo("POST", "/slow").size(), 1u);
}

// Each try of a trickling read ends at the receive limit, and the request as
// a whole at the longest one try may take (30 + 30 + 60 s), however many
// retries it has left: a hung GET holds its screen two minutes, not four.
TEST_F(HttpClientTest, ATricklingReadEndsAtItsWholeLimitRetriesIncluded) {
    ManualClock clock;
    clock.install();
    FakeReply trickle;
    for (int i = 0; i < 400; ++i)
        trickle.chunks.push_back({10ms, i == 0 ? QByteArray("[0") : QByteArray(",0")});
    server.setReply("GET", "/slow", trickle);
    HttpClient client = makeClient();
    auto task = client.get(QStringLiteral("/slow"));
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(60s);
    ASSERT_TRUE(clock.waitForCallIn(250ms)) << "the first try's time-out is retried";
    clock.advance(250ms);
    ASSERT_TRUE(server.waitForRequests(2));
    // Brings the total to 60 + 0.25 + 59.75 = 120 s. The second try has used only 59.75 s of its
    // own 60, so it is the limit of the whole request that ends it here, with two tries still
    // unused.
    clock.advance(59750ms);
    const HttpFailure failure = httpFailureOf([&] { syncWait(std::move(task)); });
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::ReceiveTimeout);
    EXPECT_EQ(failure.message(),
              u"The request did not complete within 120 s, its retries included.");
    EXPECT_EQ(server.requestsTo("GET", "/slow").size(), 2u);
}

TEST_F(HttpClientTest, A401RefreshesOnceAndResendsOnce) {
    server.enqueueReply("GET", "/x", jsonReply(401, "{}"));
    server.setReply("GET", "/x", jsonReply(200, R"({"again":true})"));
    HttpClient client = makeClient();
    EXPECT_TRUE(syncWait(client.get(QStringLiteral("/x"))).body.at("again").as_bool());
    EXPECT_EQ(identity.forcedRefreshes, 1);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(sentHeader(1, "Authorization"), "Bearer token-2");
}

TEST_F(HttpClientTest, TheResendsOwn401ReachesTheCallerWithoutASecondRefresh) {
    server.setReply("GET", "/x", jsonReply(401, R"({"error":"expired"})"));
    HttpClient client = makeClient();
    const HttpFailure failure = httpFailureOf([&] { syncWait(client.get(QStringLiteral("/x"))); });
    EXPECT_EQ(failure.status(), 401);
    EXPECT_EQ(identity.forcedRefreshes, 1);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClientTest, A401OfASkipAuthRequestOrWithoutANewTokenGoesStraightToTheCaller) {
    server.setReply("GET", "/x", jsonReply(401, "{}"));
    HttpClient client = makeClient();
    EXPECT_EQ(httpFailureOf([&] {
                  syncWait(client.get(QStringLiteral("/x"), {}, {{{kSkipAuth, true}}, {}}));
              }).status(),
              401);
    EXPECT_EQ(identity.forcedRefreshes, 0);
    // The client made above sees this change, since the callback reads the fixture. Its forced
    // refresh now gives nothing, and without a new token there is no resend.
    identity.refreshed.reset();
    EXPECT_EQ(httpFailureOf([&] { syncWait(client.get(QStringLiteral("/x"))); }).status(), 401);
    EXPECT_EQ(identity.forcedRefreshes, 1);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClientTest, A401ThatOutlivesTheRefreshSignsOutUnlessTheRequestKeepsTheSession) {
    server.setReply("GET", "/x", jsonReply(401, "{}"));
    // Two ways for a 401 to be final, a refused resend and a refresh without a token, each with
    // and without the mark. Either one signals the refusal once, the mark silences it, and the
    // caller gets the 401 in all four.
    const struct {
        const char* name;
        bool keepsSession;
        bool newToken;
        int refusals;
    } cases[] = {
        {"resend refused", false, true, 1},
        {"no new token", false, false, 1},
        {"resend refused, session kept", true, true, 0},
        {"no new token, session kept", true, false, 0},
    };
    for (const auto& c : cases) {
        identity.refreshed = c.newToken ? std::optional(QStringLiteral("token-2")) : std::nullopt;
        HttpClient client = makeClient();
        QSignalSpy refusals(&SessionRefusal::instance(), &SessionRefusal::refused);
        RequestOptions options;
        if (c.keepsSession)
            options.extras.insert(QLatin1String(kKeepsSession), true);
        EXPECT_EQ(httpFailureOf([&] {
                      syncWait(client.get(QStringLiteral("/x"), {}, options));
                  }).status(),
                  401)
            << c.name;
        EXPECT_EQ(refusals.size(), c.refusals) << c.name;
    }
}

TEST_F(HttpClientTest, ARequestThatReadsEveryStatusGetsItsAnswersWithoutARefresh) {
    struct Case {
        int status;
        int failsFrom;
        bool answered;
    };
    // failsFrom is the first status that counts as a failure: against 430, a 429 is an answer and
    // a 430 a failure. With 600 even the 401 is handed over as an answer, so it sets off neither a
    // refresh nor a resend.
    const Case cases[] = {{401, 600, true}, {503, 600, true},  {599, 600, true},
                          {429, 430, true}, {430, 430, false}, {500, 400, false}};
    HttpClient client = makeClient();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.status << " failing from " << c.failsFrom);
        server.setReply("POST", "/read", jsonReply(c.status, R"({"detail":{}})"));
        RequestOptions options;
        options.failsFromStatus = c.failsFrom;
        if (c.answered) {
            const HttpResponse response =
                syncWait(client.post(QStringLiteral("/read"), {}, {}, options));
            EXPECT_EQ(response.status, c.status);
            EXPECT_TRUE(response.body.at("detail").is_object());
        } else {
            EXPECT_EQ(httpFailureOf([&] {
                          syncWait(client.post(QStringLiteral("/read"), {}, {}, options));
                      }).status(),
                      c.status);
        }
    }
    EXPECT_EQ(identity.forcedRefreshes, 0);
    EXPECT_EQ(server.requestsTo("POST", "/read").size(), std::size(cases));
}

TEST_F(HttpClientTest, ConcurrentRequestsEachRecoverFromTheir401) {
    server.enqueueReply("GET", "/a", jsonReply(401, "{}"));
    server.enqueueReply("GET", "/b", jsonReply(401, "{}"));
    server.setReply("GET", "/a", jsonReply(200, "{}"));
    server.setReply("GET", "/b", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    auto a = client.get(QStringLiteral("/a"));
    auto b = client.get(QStringLiteral("/b"));
    EXPECT_EQ(syncWait(std::move(a)).status, 200);
    EXPECT_EQ(syncWait(std::move(b)).status, 200);
    // Each request forces its own refresh; the client does not fold the two into one.
    EXPECT_EQ(identity.forcedRefreshes, 2);
}

TEST_F(HttpClientTest, ARedirectIsFollowedAndTheIdentityStaysAtItsOrigin) {
    FakeHttpServer other;
    server.setReply("GET", "/here", {302, {{"Location", "/there"}}});
    server.setReply("GET", "/away", {302, {{"Location", other.url("/elsewhere").toEncoded()}}});
    server.setReply("GET", "/there", jsonReply(200, "{}"));
    other.setReply("GET", "/elsewhere", jsonReply(200, "{}"));
    HttpClient client = makeClient();
    syncWait(client.get(QStringLiteral("/here")));
    // A Location without a host stays at the same server, so index 1 is the followed request, and
    // it still carries the token.
    EXPECT_EQ(sentHeader(1, "Authorization"), "Bearer token-1");
    syncWait(client.get(QStringLiteral("/away")));
    const RecordedRequest& elsewhere = other.requests().at(0);
    for (const char* name : {"Authorization", "X-Profile-Id", "X-Client-Id"})
        EXPECT_FALSE(elsewhere.header(name)) << name;
}

// A read sent to a secure address and redirected to a plain one stops there:
// the plain address hears nothing, neither the identity nor the request.
TEST_F(HttpClientTest, ARedirectFromASecureAddressToAPlainOneIsRefused) {
    // A working reply waits at the plain address: had the client followed the redirect, the
    // request would have succeeded and been recorded.
    server.setReply("GET", "/plain", jsonReply(200, "{}"));
    LoopbackTlsServer secure("HTTP/1.1 302 Found\r\nLocation: " + server.url("/plain").toEncoded() +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    HttpClientOptions options;
    options.baseUrl = secure.url(QString());
    HttpClient client(options, {[](bool) -> QCoro::Task<std::optional<QString>> {
                                    co_return QStringLiteral("token-1");
                                },
                                [] { return std::optional<qint64>(3); },
                                {}});
    const HttpFailure failure =
        httpFailureOf([&] { syncWait(client.get(QStringLiteral("/start"))); });
    // The refused redirect surfaces as the 302 itself, and the single request at the secure server
    // shows that it is not retried either.
    EXPECT_EQ(failure.kind(), HttpFailure::Kind::BadResponse);
    EXPECT_EQ(failure.status(), 302);
    EXPECT_EQ(failure.message(), u"The server redirected to an address that is not secure.");
    EXPECT_EQ(secure.requests(), 1);
    EXPECT_TRUE(server.requests().empty());
}

// A person's invite code and a device login's code are as good as a key:
// no log line names them, at any level, on success, refusal or failure.
TEST_F(HttpClientTest, LogLinesNameThePathWithoutQueryBodyOrACode) {
    // Static because the lambda below is handed over as a plain function pointer and so cannot
    // capture. It outlives the test, hence the clear() before use.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            lines.append(message);
        });
    server.setReply("GET", "/auth/device-login/K7QM2ZXP",
                    jsonReply(200, R"({"status":"secret-body"})"));
    server.setReply("GET", "/fail", jsonReply(500, R"({"secret":"body"})"));
    // A 401 first and a 404 on the resend, so that this one path passes through both the refresh
    // warning and the failure line.
    server.enqueueReply("GET", "/profiles/invites/INV-7Q2M", jsonReply(401, "{}"));
    server.setReply("GET", "/profiles/invites/INV-7Q2M", jsonReply(404, R"({"detail":"x"})"));
    HttpClient client = makeClient();
    syncWait(client.get(QStringLiteral("/auth/device-login/K7QM2ZXP"), {{"k", "poll-key"}}));
    httpFailureOf([&] { syncWait(client.get(QStringLiteral("/fail"))); });
    httpFailureOf([&] { syncWait(client.get(QStringLiteral("/profiles/invites/INV-7Q2M"))); });
    qInstallMessageHandler(previous);
    const QString all = lines.join(u'\n');
    // The path segment that holds a code is replaced by an ellipsis, while a path without one,
    // such as /fail, appears in full.
    for (const char* line : {"✅ DioClient GET /auth/device-login/… → 200",
                             "❌ DioClient GET /fail → 500 | type=badResponse",
                             "⚠️ DioClient 401 for GET /profiles/invites/…",
                             "❌ DioClient GET /profiles/invites/… → 404 | type=badResponse"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(line))) << line << "\n" << all.toStdString();
    // `secret` occurs in the bodies of both the 200 and the 500, so it covers answers that succeed
    // and answers that fail.
    for (const char* secret : {"K7QM2ZXP", "INV-7Q2M", "poll-key", "secret", "token-1"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
}

} // namespace
