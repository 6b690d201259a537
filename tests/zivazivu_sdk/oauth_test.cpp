/*
 * Drives the token exchange and renewal against a fake HTTP server, with a clock the tests move by
 * hand. OAuthFlow turns a form post into OAuthTokens; OAuthTokenAuth holds such tokens, hands out
 * the access token and calls back into the flow when it must renew. A test sets the server's
 * replies first, then runs the coroutine with syncWait, then reads the recorded requests in the
 * order they came in.
 */
#include "sdk_fixture.h"

#include "support/sync_wait.h"
#include "zivazivu_sdk/src/json_text.h"
#include "zivazivu_sdk/src/oauth_flow.h"
#include "zivazivu_sdk/src/oauth_token_auth.h"

using namespace zivazivu;
using namespace zivazivu::sdk;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

class OAuthTest : public ::testing::Test {
protected:
    // The flow gets a function that reads clock.now at each call, not a copy of the time, so a
    // test moves the flow's time by assigning to clock.now.
    OAuthTest()
        : http(std::make_shared<PlainHttpClient>(2s))
        , flow(server.baseUrl().toString(), "client_test", http, [this] { return clock.now; }) {}

    // Both functions given to the strategy capture this fixture, so the result must not outlive
    // it. Renewal goes through the same flow, and therefore the same server and clock, as the
    // exchange.
    OAuthTokenAuth authFrom(const OAuthTokens& tokens) {
        return OAuthTokenAuth(
            tokens.accessToken, tokens.refreshToken, tokens.expiresAt(),
            [this](QString refreshToken) { return flow.refresh(std::move(refreshToken)); },
            [this] { return clock.now; });
    }

    // Both calls are made before either is awaited, so the second asks while the first is still
    // renewing. Awaiting the first at once would finish its refresh and leave nothing to share.
    // The strategy is taken by reference and must live until the task ends.
    QCoro::Task<std::pair<QString, QString>> twoTokens(OAuthTokenAuth& auth) {
        auto first = auth.token();
        auto second = auth.token();
        QString a = co_await std::move(first);
        QString b = co_await std::move(second);
        co_return std::make_pair(a, b);
    }

    // The order of these members matters: they are built top to bottom, and flow's constructor
    // arguments use server and http, so both must stand above it.
    FakeHttpServer server;
    RecordingRuntime clock;
    std::shared_ptr<PlainHttpClient> http;
    OAuthFlow flow;
};

TEST_F(OAuthTest, TheExchangePostsTheIdentityGrantAsAForm) {
    server.setReply("POST", "/oauth/token",
                    jsonReply(200, R"({"access_token":"a1","refresh_token":"r1","expires_in":600,
                                       "scope":"patient/*.cruds","patient":"pat-9","grant_id":"g1"})"));
    const OAuthTokens tokens = syncWait(flow.exchangeIdentity("id.token", "pat-9"));
    const RecordedRequest& sent = server.requests().at(0);
    EXPECT_FALSE(sent.header("Authorization"));
    EXPECT_EQ(sent.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    // The form is percent-encoded throughout: a space becomes %20 and not a plus sign, and the
    // asterisk is encoded too. The client names itself by client_id in the body, which is why no
    // Authorization header is expected.
    EXPECT_EQ(sent.body, "grant_type=urn%3Azivazivu%3Aparams%3Aoauth%3Agrant-type%3Aidentity"
                         "&subject_token=id.token&scope=patient%2F%2A.cruds%20offline_access"
                         "&patient=pat-9&client_id=client_test");
    EXPECT_EQ(tokens.accessToken, "a1");
    EXPECT_EQ(tokens.refreshToken, QStringLiteral("r1"));
    EXPECT_EQ(tokens.patient, QStringLiteral("pat-9"));
    EXPECT_EQ(tokens.grantId, QStringLiteral("g1"));
    EXPECT_EQ(tokens.expiresAt(), clock.now.addSecs(600));
}

TEST_F(OAuthTest, WithoutALifetimeTokensLastHalfAnHourAndRenewAMinuteBefore) {
    server.setReply("POST", "/oauth/token",
                    jsonReply(200, R"({"access_token":"a1","refresh_token":"r1"})"));
    OAuthTokenAuth auth = authFrom(syncWait(flow.exchangeIdentity("id", "p")));
    EXPECT_EQ(auth.expiresAt(), clock.now.addSecs(1800));
    server.setReply("POST", "/oauth/token", jsonReply(200, R"({"access_token":"a2"})"));
    // The lifetime defaults to 1800 seconds and renewal starts inside the last 60. At 1740 exactly
    // 60 remain and a1 is still handed out; one second later 59 remain and the refresh is sent.
    clock.now = clock.now.addSecs(1740);
    EXPECT_EQ(syncWait(auth.token()), "a1");
    clock.now = clock.now.addSecs(1);
    EXPECT_EQ(syncWait(auth.token()), "a2");
    const RecordedRequest& refresh = server.requests().at(1);
    EXPECT_EQ(refresh.body, "grant_type=refresh_token&refresh_token=r1&client_id=client_test");
}

TEST_F(OAuthTest, ARefreshWithoutANewRefreshTokenKeepsTheOldOne) {
    // The 0 is the lifetime and clock.now the time of issue, so this token is due for renewal from
    // the start. The tests below build theirs in the same way.
    OAuthTokenAuth auth = authFrom({"a1", QStringLiteral("r1"), 0, {}, {}, {}, clock.now});
    server.setReply("POST", "/oauth/token", jsonReply(200, R"({"access_token":"a2"})"));
    EXPECT_TRUE(syncWait(auth.recover()));
    // The first answer brought no refresh token. Had that cleared the stored one, this second
    // recovery would have nothing to send and would return false.
    EXPECT_TRUE(syncWait(auth.recover()));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(server.requests()[1].body.contains("refresh_token=r1"));
}

TEST_F(OAuthTest, TwoCallersOfAnExpiringTokenShareOneRefresh) {
    OAuthTokenAuth auth = authFrom({"a1", QStringLiteral("r1"), 0, {}, {}, {}, clock.now});
    FakeReply slow = jsonReply(200, R"({"access_token":"a2","refresh_token":"r2"})");
    // The delay holds the first refresh open long enough for the second caller to arrive during
    // it.
    slow.delayBeforeHeaders = 100ms;
    server.setReply("POST", "/oauth/token", slow);
    const auto [first, second] = syncWait(twoTokens(auth));
    EXPECT_EQ(first, "a2");
    EXPECT_EQ(second, "a2");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(OAuthTest, WithoutARefreshTokenTheStrategyNeverRenews) {
    OAuthTokenAuth auth = authFrom({"a1", std::nullopt, 0, {}, {}, {}, clock.now});
    clock.now = clock.now.addDays(1);
    // The token ran out a day ago and is still handed out, since there is nothing to renew it
    // with.
    EXPECT_EQ(syncWait(auth.token()), "a1");
    EXPECT_FALSE(syncWait(auth.recover()));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(OAuthTest, ARefusedRefreshFailsTheRecoveryAndLetsALaterOneTry) {
    OAuthTokenAuth auth = authFrom({"a1", QStringLiteral("r1"), 0, {}, {}, {}, clock.now});
    // The queued reply is used up once, before the standing one set below it, so the first refresh
    // is refused and the next succeeds.
    server.enqueueReply("POST", "/oauth/token", jsonReply(400, R"({"error":"invalid_grant"})"));
    server.setReply("POST", "/oauth/token", jsonReply(200, R"({"access_token":"a2"})"));
    // recover() reports a refused refresh as false instead of throwing, and the failure isn't
    // remembered: the token() call that follows sends a new refresh.
    EXPECT_FALSE(syncWait(auth.recover()));
    EXPECT_EQ(syncWait(auth.token()), "a2");
}

TEST_F(OAuthTest, AnExpiringTokenWhoseRefreshFailsFailsTheRequest) {
    OAuthTokenAuth auth = authFrom({"a1", QStringLiteral("r1"), 0, {}, {}, {}, clock.now});
    server.setReply("POST", "/oauth/token",
                    jsonReply(400, R"({"error":"invalid_grant","error_description":"gone"})",
                              {{"zivazivu-request-id", "rq"}}));
    // Unlike recover(), token() lets the failure through. Its type comes from "error", its message
    // from "error_description" and its request id from the response header.
    const ZivazivuException failure = zivazivuFailureOf([&] { syncWait(auth.token()); });
    EXPECT_EQ(failure.type(), "invalid_grant");
    EXPECT_EQ(failure.message(), "gone");
    EXPECT_EQ(failure.requestId(), QStringLiteral("rq"));
}

TEST_F(OAuthTest, AnswersOfTheWrongShapeFail) {
    server.enqueueReply("POST", "/oauth/token", {200, {{"Content-Type", "text/html"}}, "<html>"});
    server.enqueueReply("POST", "/oauth/token", jsonReply(200, R"({"token":"a"})"));
    server.enqueueReply("POST", "/oauth/token", jsonReply(200, R"({"access_token":7})"));
    server.enqueueReply("POST", "/oauth/token", jsonReply(200, "[]"));
    // The replies are used in the order queued. The HTML page is no JSON at all and gives a format
    // error; the other three parse, but lack the token, hold it as a number, or are an array, and
    // give a type error.
    EXPECT_THROW(syncWait(flow.exchangeIdentity("id", "p")), JsonFormatError);
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(syncWait(flow.exchangeIdentity("id", "p")), JsonTypeError);
}

TEST_F(OAuthTest, AnExchangeWithoutAnAnswerInTimeFailsAsTheTransport) {
    FakeReply hang;
    hang.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", "/oauth/token", hang);
    // A flow of its own with a 200 ms limit, as the fixture's client would wait for two seconds.
    OAuthFlow hurried(server.baseUrl().toString(), "c", std::make_shared<PlainHttpClient>(200ms),
                      [this] { return clock.now; });
    try {
        syncWait(hurried.exchangeIdentity("id", "p"));
        FAIL() << "expected a time-out";
    } catch (const TransportError& failure) {
        EXPECT_TRUE(failure.timedOut());
    }
}

TEST(OAuthTokensTest, WritesThePresentMembersInOrder) {
    const QDateTime at(QDate(2026, 12, 1), QTime(9, 30, 5, 120));
    const OAuthTokens tokens =
        OAuthTokens::fromJson(boost::json::parse(R"({"access_token":"a","expires_in":59.9,
                                                     "patient":"p1"})")
                                  .as_object(),
                              at);
    // A fractional lifetime is cut, not rounded: 59.9 gives 59, so a token is never taken to last
    // longer than the server said.
    EXPECT_EQ(tokens.expiresIn, 59);
    // The absent refresh token and scope are left out, not written as null. The time of issue has
    // milliseconds but no zone suffix.
    EXPECT_EQ(
        boost::json::serialize(tokens.toJson()),
        R"({"access_token":"a","expires_in":59,"patient":"p1","obtained_at":"2026-12-01T09:30:05.120"})");
    // An optional member may be missing, but one that is present with the wrong type is refused.
    EXPECT_THROW(OAuthTokens::fromJson(
                     boost::json::parse(R"({"access_token":"a","scope":1})").as_object(), at),
                 JsonTypeError);
}

} // namespace
