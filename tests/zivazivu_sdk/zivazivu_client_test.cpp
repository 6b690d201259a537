/*
 * Checks the client's sending, retry, token and error rules against a fake HTTP server without
 * sitting through a backoff. A test sets replies on the server, builds a client through the
 * fixture and sends with syncWait, then compares the requests the server recorded and the waits
 * the clock recorded. Queued replies are used up first, and the one given to setReply answers from
 * then on. A failed call comes out as an exception, which zivazivuFailureOf hands back for closer
 * checks. The exception, backoff and standard runtime tests work without the server.
 */
#include "sdk_fixture.h"

#include "support/sync_wait.h"

#include <boost/json/parse.hpp>

#include <QTcpServer>

using namespace zivazivu;
using namespace zivazivu::sdk;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

// Renews once: the next token differs, and recover says so.
class RenewingAuth final : public ZivazivuAuth {
public:
    QCoro::Task<QString> token() override { co_return QString(m_token); }
    QCoro::Task<bool> recover() override {
        ++recoveries;
        m_token = QStringLiteral("renewed");
        co_return renews;
    }
    // What recover reports; the token changes whatever this says.
    bool renews = true;
    int recoveries = 0;

private:
    QString m_token = QStringLiteral("first");
};

class FailingAuth final : public ZivazivuAuth {
public:
    QCoro::Task<QString> token() override {
        throw std::runtime_error("refresh failed");
        // Never reached, but a co_return in the body is what makes token() a coroutine. The throw
        // is then kept in the task and comes out where the task is awaited, not at the call
        // itself.
        co_return QString();
    }
};

class ZivazivuClientTest : public ::testing::Test {
protected:
    // Replaces the client held in m_client, so a reference from an earlier call dangles after the
    // next one. The defaults give a fixed token and the fixture's usual timeout.
    Zivazivu& client(std::shared_ptr<ZivazivuAuth> auth = ZivazivuAuth::bearer("t0k"),
                     std::chrono::milliseconds timeout = 20s) {
        m_client = std::make_unique<Zivazivu>(std::move(auth), server.baseUrl().toString(),
                                              clock.runtime(timeout));
        return *m_client;
    }
    ZivazivuResponse get(Zivazivu& c, QString path = QStringLiteral("/x")) {
        return syncWait(c.request("GET", std::move(path)));
    }

    FakeHttpServer server;
    RecordingRuntime clock;
    // Declared last and so destroyed first: the client's runtime holds lambdas that point into
    // clock, which must still be there while the client lives.
    std::unique_ptr<Zivazivu> m_client;
};

TEST_F(ZivazivuClientTest, SendsTheBearerTokenTheAgentAndTheQueryInOrder) {
    // The fake server matches on the decoded path, while the request below passes it already
    // encoded; a client that encoded it again would send %2520 and miss this reply.
    server.setReply("POST", "/v1/a b", jsonReply(200, R"({"ok":true})"));
    Zivazivu& c = client();
    const ZivazivuResponse response = syncWait(c.request(
        "POST", "/v1/a%20b", {{"z", "1 2&3"}, {"a", "é"}}, boost::json::value{{"k", "v"}}));
    ASSERT_TRUE(response.body);
    EXPECT_TRUE(response.body->at("ok").as_bool());
    const RecordedRequest& sent = server.requests().at(0);
    EXPECT_EQ(sent.header("Authorization"), "Bearer t0k");
    EXPECT_EQ(sent.header("Accept"), "application/json");
    EXPECT_EQ(sent.header("User-Agent"), "zivazivu_sdk/0.1.0 qt");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    // Pairs keep the order they were given, z before a. A space becomes %20 and not a plus, the
    // ampersand is escaped so that it cannot split the value, and é goes out as its two UTF-8
    // bytes.
    EXPECT_EQ(sent.rawQuery, "z=1%202%263&a=%C3%A9");
    EXPECT_EQ(sent.body, R"({"k":"v"})");
}

TEST_F(ZivazivuClientTest, A503WithANumericRetryAfterWaitsThatLong) {
    server.enqueueReply("GET", "/x", jsonReply(503, "{}", {{"Retry-After", "2"}}));
    server.enqueueReply("GET", "/x",
                        jsonReply(503, "{}", {{"Retry-After", "Wed, 21 Oct 2026 07:28:00 GMT"}}));
    server.setReply("GET", "/x", jsonReply(200, "{}"));
    clock.jitter = 123;
    get(client());
    EXPECT_EQ(server.requests().size(), 3u);
    // The numeric header gives 2 s exactly, with no jitter added. The date is not read as a delay,
    // so the second wait is the computed one: 600 ms for the second try plus the jitter of 123.
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{2000ms, 723ms}));
}

TEST_F(ZivazivuClientTest, RetryAfterIsHeldBetweenZeroAndSixtySeconds) {
    server.enqueueReply("GET", "/x", jsonReply(429, "{}", {{"Retry-After", "86400"}}));
    server.enqueueReply("GET", "/x", jsonReply(429, "{}", {{"Retry-After", "-5"}}));
    server.setReply("GET", "/x", jsonReply(200, "{}"));
    get(client());
    // A day is cut to 60 s and a negative number raised to 0. The zero wait is still recorded, so
    // the clock sees one entry for each resend.
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{60s, 0ms}));
}

TEST_F(ZivazivuClientTest, ThreeTooManyRequestsGiveThreeSendsAndThe429) {
    server.setReply("GET", "/x", jsonReply(429, "{}"));
    clock.jitter = 199;
    Zivazivu& c = client();
    EXPECT_EQ(zivazivuFailureOf([&] { get(c); }).status(), 429);
    EXPECT_EQ(server.requests().size(), 3u);
    // Three sends have two gaps between them: 300 + 199 and 600 + 199. No wait follows the last
    // 429, which goes to the caller.
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{499ms, 799ms}));
}

TEST_F(ZivazivuClientTest, FiveHundredAndFiveHundredOneAreNotRetried) {
    server.setReply("GET", "/x", jsonReply(500, "{}"));
    server.setReply("GET", "/y", jsonReply(501, "{}"));
    Zivazivu& c = client();
    EXPECT_EQ(zivazivuFailureOf([&] { get(c); }).status(), 500);
    EXPECT_EQ(zivazivuFailureOf([&] { get(c, "/y"); }).status(), 501);
    EXPECT_EQ(server.requests().size(), 2u);
    // Two requests for two calls, and no waits: each status ends its call on the first answer.
    EXPECT_TRUE(clock.waits.empty());
}

TEST_F(ZivazivuClientTest, A401IsSentAgainOnceWithTheRenewedToken) {
    server.enqueueReply("GET", "/x", jsonReply(401, "{}"));
    server.setReply("GET", "/x", jsonReply(200, "{}"));
    auto auth = std::make_shared<RenewingAuth>();
    get(client(auth));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].header("Authorization"), "Bearer renewed");
    // The resend after a renewed token goes out at once; only the backoff goes through the clock.
    EXPECT_TRUE(clock.waits.empty());
}

TEST_F(ZivazivuClientTest, TheResendAfterARecoveryUsesUpARetry) {
    server.enqueueReply("GET", "/x", jsonReply(401, "{}"));
    server.setReply("GET", "/x", jsonReply(503, "{}"));
    Zivazivu& c = client(std::make_shared<RenewingAuth>());
    EXPECT_EQ(zivazivuFailureOf([&] { get(c); }).status(), 503);
    // The 401, the resend and one retry make three sends. If a recovery did not count as a try,
    // the lasting 503 would bring a fourth.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(ZivazivuClientTest, OnlyOneRecoveryAndNoneWithAFixedToken) {
    server.setReply("GET", "/x", jsonReply(401, "{}"));
    auto auth = std::make_shared<RenewingAuth>();
    Zivazivu& renewing = client(auth);
    EXPECT_EQ(zivazivuFailureOf([&] { get(renewing); }).status(), 401);
    // The second 401 ends the call although recover would report success again, which keeps a
    // server that refuses each token from causing an endless loop.
    EXPECT_EQ(auth->recoveries, 1);
    EXPECT_EQ(server.requests().size(), 2u);

    server.reset();
    server.setReply("GET", "/x", jsonReply(401, "{}"));
    // This destroys the client behind renewing, which must not be used from here on. The fixed
    // bearer token has nothing to renew, so its first 401 is final.
    Zivazivu& fixed = client();
    EXPECT_EQ(zivazivuFailureOf([&] { get(fixed); }).status(), 401);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ZivazivuClientTest, AFailingTokenReachesTheCallerUnchanged) {
    Zivazivu& c = client(std::make_shared<FailingAuth>());
    EXPECT_THROW(get(c), std::runtime_error);
    // The token is fetched before anything is sent, so a failure there leaves the server without a
    // request.
    EXPECT_TRUE(server.requests().empty());
}

// One error answer and what the exception must make of it: status, contentType and body go into
// the reply, while type, message and field are expected back. The name becomes part of the test's
// name, so it may hold only letters and digits and must be unique.
struct ErrorCase {
    const char* name;
    int status;
    QByteArray contentType;
    QByteArray body;
    QString type;
    QString message;
    std::optional<QString> field;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second copy of that base would be ambiguous.
class ErrorBodyTest : public ZivazivuClientTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorBodyTest, TheFailureCarriesWhatTheBodySays) {
    const ErrorCase& c = GetParam();
    server.setReply(
        "GET", "/x",
        {c.status, {{"Content-Type", c.contentType}, {"zivazivu-request-id", "req-7"}}, c.body});
    Zivazivu& zivazivu = client();
    const ZivazivuException failure = zivazivuFailureOf([&] { get(zivazivu); });
    EXPECT_EQ(failure.status(), c.status);
    EXPECT_EQ(failure.type(), c.type);
    EXPECT_EQ(failure.message(), c.message);
    EXPECT_EQ(failure.field(), c.field);
    EXPECT_EQ(failure.requestId(), QStringLiteral("req-7"));
    // The client remembers the request id of a failed answer too, not just of one that succeeded.
    EXPECT_EQ(zivazivu.lastRequestId(), QStringLiteral("req-7"));
}

// Covers the error shapes the client reads: the platform's error object, a FHIR OperationOutcome
// and an OAuth error, whose "error" is a plain string. What a body leaves out falls back to the
// type "error" and the message "HTTP" plus the status, so an empty error object on a 409 gives
// "HTTP 409". The 502 is retried because the request is a GET, which the standing reply allows
// for.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ErrorBodyTest,
    ::testing::Values(
        ErrorCase{"PlatformError", 422, "application/json",
                  R"({"error":{"type":"invalid","message":"bad date","field":"date"}})", "invalid",
                  "bad date", QStringLiteral("date")},
        ErrorCase{"PlatformErrorWithoutType", 409, "application/json", R"({"error":{}})", "error",
                  "HTTP 409", std::nullopt},
        ErrorCase{"OperationOutcome", 404, "application/fhir+json",
                  R"({"resourceType":"OperationOutcome","issue":[{"code":"not-found",
                     "diagnostics":"no such patient","expression":["Patient.id"]}]})",
                  "not-found", "no such patient", QStringLiteral("Patient.id")},
        ErrorCase{"OperationOutcomeWithoutIssues", 404, "application/fhir+json",
                  R"({"resourceType":"OperationOutcome","issue":[]})", "error", "HTTP 404",
                  std::nullopt},
        ErrorCase{"OAuthError", 400, "application/json", R"({"error":"invalid_grant"})",
                  "invalid_grant", "HTTP 400", std::nullopt},
        ErrorCase{"OAuthErrorWithDescription", 400, "application/json",
                  R"({"error":"invalid_grant","error_description":"expired"})", "invalid_grant",
                  "expired", std::nullopt},
        ErrorCase{"AnArray", 400, "application/json", "[1]", "error", "HTTP 400", std::nullopt},
        ErrorCase{"NotJson", 502, "text/html", "<h1>Bad gateway</h1>", "error", "HTTP 502",
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZivazivuExceptionTest, TheTextFormNamesStatusTypeMessageFieldAndRequest) {
    // Parts that are absent leave no trace: this one has a request and no field, the next a field
    // and no request.
    EXPECT_EQ(ZivazivuException::fromResponse(404, std::nullopt, QStringLiteral("r1")).toString(),
              "ZivazivuException(404 error: HTTP 404, request r1)");
    EXPECT_EQ(ZivazivuException(422, "invalid", "bad", QStringLiteral("date")).toString(),
              "ZivazivuException(422 invalid: bad at date)");
    // Built directly, the exception keeps its message in what(); one made from a response, as in
    // the test below, does not.
    EXPECT_STREQ(ZivazivuException(0, "network", "down").what(),
                 "ZivazivuException(0 network: down)");
}

// What reaches the logs names the kind and the path, never the server's own
// words, which may quote the record.
TEST(ZivazivuExceptionTest, ItsLogTextLeavesTheServersWordsOut) {
    const boost::json::value outcome =
        boost::json::parse(R"({"resourceType":"OperationOutcome","issue":[{"code":"invalid",)"
                           R"("diagnostics":"birthDate 1988-03-21 of Ana Popescu is invalid",)"
                           R"("expression":["Patient.birthDate"]}]})");
    const ZivazivuException failure =
        ZivazivuException::fromResponse(422, outcome, QStringLiteral("r7"));
    // Only the status, the type, the field and the request id are left. EXPECT_STREQ compares the
    // characters, where EXPECT_EQ would compare two pointers.
    EXPECT_STREQ(failure.what(), "ZivazivuException(422 invalid at Patient.birthDate, request r7)");
    EXPECT_EQ(failure.message(), "birthDate 1988-03-21 of Ana Popescu is invalid");
    // The server's words stay within the caller's reach through message() and toString(), so
    // toString() is not the form to log.
    EXPECT_TRUE(failure.toString().contains(failure.message()));
}

TEST_F(ZivazivuClientTest, BodiesThatAreEmptyOrNotDeclaredJsonDecodeToNone) {
    server.setReply("GET", "/empty", {200, {{"Content-Type", "application/json"}}, ""});
    server.setReply("GET", "/html", {200, {{"Content-Type", "text/html"}}, R"({"a":1})"});
    // The byte e9 on its own is not valid UTF-8, so this fails as JSON although the quotes around
    // it match.
    server.setReply("GET", "/latin", {200, {{"Content-Type", "application/json"}}, "\"\xe9\""});
    server.setReply("GET", "/broken", {200, {{"Content-Type", "application/json"}}, "{"});
    Zivazivu& c = client();
    // All four answers are 200, so get() returns instead of throwing; an unreadable body on a
    // success is no error.
    for (const char* path : {"/empty", "/html", "/latin", "/broken"})
        EXPECT_FALSE(get(c, path).body) << path;
    EXPECT_FALSE(c.lastRequestId());
}

TEST_F(ZivazivuClientTest, AClosedClientFailsAsTheNetworkAfterTwoWaits) {
    Zivazivu& c = client();
    c.close();
    const ZivazivuException failure = zivazivuFailureOf([&] { get(c); });
    EXPECT_EQ(failure.status(), 0);
    EXPECT_EQ(failure.type(), "network");
    EXPECT_FALSE(failure.requestId());
    // With jitter at 0 these are the bare delays of the first and second try. A closed client thus
    // goes through the same three tries as a network failure, and nothing reaches the server.
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{300ms, 600ms}));
    EXPECT_TRUE(server.requests().empty());
}

// Nothing reached the server: a read and a write alike are sent again.
TEST_F(ZivazivuClientTest, ARefusedConnectionIsTriedThreeTimes) {
    // Listening without a port number lets the system pick a free one. The port has to be read
    // before close(), after which serverPort() gives 0, and once closed nothing answers there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    Zivazivu c(ZivazivuAuth::bearer("t"), QStringLiteral("http://127.0.0.1:%1").arg(port),
               clock.runtime());
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        // Both methods share one clock, so the waits of the GET would otherwise count towards the
        // POST.
        clock.waits.clear();
        EXPECT_EQ(
            zivazivuFailureOf([&] { syncWait(c.request(method, QStringLiteral("/x"))); }).type(),
            "network");
        EXPECT_EQ(clock.waits.size(), 2u);
    }
}

// A write is sent again only when the server cannot have acted on it.
TEST_F(ZivazivuClientTest, AWriteIsRetriedOnlyWhenTheServerDidNotAct) {
    // After a 502 or 504 the request may already have been carried out behind the gateway, so POST
    // and PATCH stop at one send, while GET and PUT can be repeated without changing the result
    // and get three. A 503 or 429 means the request was turned away, so even a POST is repeated.
    const struct {
        const char* method;
        FakeReply reply;
        std::size_t sent;
    } cases[] = {
        {"POST", jsonReply(502, "{}"), 1}, {"PATCH", jsonReply(502, "{}"), 1},
        {"GET", jsonReply(502, "{}"), 3},  {"POST", jsonReply(504, "{}"), 1},
        {"PUT", jsonReply(504, "{}"), 3},  {"POST", jsonReply(503, "{}"), 3},
        {"POST", jsonReply(429, "{}"), 3},
    };
    Zivazivu& c = client();
    for (const auto& [method, reply, sent] : cases) {
        SCOPED_TRACE(std::string(method) + " " + std::to_string(reply.status));
        // Drops the requests recorded for the row before, so that sent counts this row alone.
        server.reset();
        server.setReply(method, "/x", reply);
        EXPECT_THROW(syncWait(c.request(method, QStringLiteral("/x"), {}, boost::json::value{})),
                     ZivazivuException);
        EXPECT_EQ(server.requests().size(), sent);
    }
}

TEST_F(ZivazivuClientTest, AnAnswerThatDoesNotComeInTimeIsANetworkFailureAtOnce) {
    FakeReply hang;
    hang.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("GET", "/x", hang);
    // The timeout runs in real time, since only the waits between tries are faked; a short one
    // keeps the test from lasting 20 s.
    Zivazivu& c = client(ZivazivuAuth::bearer("t"), 200ms);
    const ZivazivuException failure = zivazivuFailureOf([&] { get(c); });
    EXPECT_EQ(failure.status(), 0);
    EXPECT_EQ(failure.type(), "network");
    // The request did arrive here, unlike with a refused connection, and even a GET is then not
    // sent again.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(clock.waits.empty());
}

TEST(BackoffTest, DoublesPerTryWithJitterAndHonoursNumbersOnly) {
    // Gives the largest value below the bound, so 499 ms shows a base of 300 and a bound of 200.
    const auto jitter = [](int bound) { return bound - 1; };
    EXPECT_EQ(backoffDelay(0, std::nullopt, jitter), 499ms);
    EXPECT_EQ(backoffDelay(1, QByteArray("soon"), jitter), 799ms);
    // A sign and surrounding spaces are accepted as part of a number, and neither result has
    // jitter in it.
    EXPECT_EQ(backoffDelay(1, QByteArray("+7"), jitter), 7s);
    EXPECT_EQ(backoffDelay(0, QByteArray(" 12 "), jitter), 12s);
}

TEST(StandardRuntimeTest, TheJitterStaysBelowItsBound) {
    const ZivazivuRuntime runtime = ZivazivuRuntime::standard();
    // One draw could hit the range by luck, so many are taken; ASSERT stops at the first one
    // outside it.
    for (int i = 0; i < 1000; ++i) {
        const int value = runtime.random(200);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 200);
    }
    EXPECT_EQ(runtime.timeout, 20s);
}

} // namespace
