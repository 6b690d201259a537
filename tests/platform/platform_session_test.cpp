/*
 * Drives PlatformSession against a fake server and a clock the tests move by hand, and judges it
 * mainly by counting the requests that arrive. A successful call makes two requests in order: the
 * profile's platform details are read with GET, then an identity token is exchanged with POST, and
 * the result is a handle holding a client and a patient id. An empty handle stands for every
 * refusal. Session, settings and active person are process-wide singletons, so the tests change
 * shared state and the order of replies, calls and clock steps matters.
 */
#include "platform_fixture.h"

#include "support/sync_wait.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

class PlatformSessionTest : public PlatformFixture {
protected:
    // Blocks until the session's task ends. Without an id the session takes the active profile,
    // which the request paths in these tests show to be 101.
    std::optional<PlatformHandle> forProfile(std::optional<qint64> id = std::nullopt) {
        return syncWait(PlatformSession::instance().forProfile(id));
    }

    // Starts all the calls before awaiting the first, so they overlap. Awaiting each inside the
    // first loop would run them one after another and prove nothing about sharing.
    QCoro::Task<std::vector<std::optional<PlatformHandle>>> parallel(int count) {
        std::vector<QCoro::Task<std::optional<PlatformHandle>>> started;
        for (int i = 0; i < count; ++i)
            started.push_back(PlatformSession::instance().forProfile());
        std::vector<std::optional<PlatformHandle>> handles;
        for (auto& task : started) {
            // A task can only be moved, so each one is moved out of the vector to be awaited.
            std::optional<PlatformHandle> handle = co_await std::move(task);
            handles.push_back(std::move(handle));
        }
        co_return handles;
    }
};

// Seven overlapping calls must end in one GET, one POST and the same client pointer.
TEST_F(PlatformSessionTest, SevenParallelReadersShareOneResolve) {
    connectable();
    const auto handles = syncWait(parallel(7));
    ASSERT_EQ(handles.size(), 7u);
    for (const auto& handle : handles) {
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->client, handles[0]->client);
        EXPECT_EQ(handle->patientId, "pat-101");
    }
    EXPECT_EQ(requestsTo("GET", "/profiles/101/platform"), 1u);
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 1u);
    EXPECT_TRUE(
        server.requestsTo("POST", "/oauth/token")[0].body.contains("subject_token=identity-token"));
    // An eighth call, made after the others ended, is served from the stored handle: the GET count
    // stays at 1.
    EXPECT_TRUE(forProfile());
    EXPECT_EQ(requestsTo("GET", "/profiles/101/platform"), 1u);
}

// A failed exchange is remembered for 60 seconds. At 59 s the call is refused without a second
// POST; one second later the session asks again, which brings the total to 2.
TEST_F(PlatformSessionTest, AFailedExchangeRefusesTheProfileForAMinute) {
    server.setReply("GET", "/profiles/101/platform", jsonAnswer(200, R"({"patient":"p"})"));
    server.setReply("POST", "/oauth/token", jsonAnswer(400, R"({"error":"invalid_grant"})"));
    EXPECT_FALSE(forProfile());
    clock.advance(59s);
    EXPECT_FALSE(forProfile());
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 1u);
    clock.advance(1s);
    connectable();
    EXPECT_TRUE(forProfile());
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 2u);
}

// A null patient ends the call before the exchange and, unlike a failed exchange, is not
// remembered: two calls give two GETs and no POST.
TEST_F(PlatformSessionTest, NoPatientAndNoIdentityRecordNothing) {
    server.setReply("GET", "/profiles/101/platform", jsonAnswer(200, R"({"patient":null})"));
    EXPECT_FALSE(forProfile());
    EXPECT_FALSE(forProfile());
    EXPECT_EQ(requestsTo("GET", "/profiles/101/platform"), 2u);
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 0u);
}

// Both refusals are decided locally, so the server must not see even the GET.
TEST_F(PlatformSessionTest, LinkedPeopleAndNoActivePersonNeverAsk) {
    EXPECT_FALSE(forProfile(104));
    ActiveProfileState& people = ActiveProfileState::instance();
    people.setProfilesForTesting(people.profiles(), std::nullopt);
    EXPECT_FALSE(forProfile());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PlatformSessionTest, WithoutABaseAddressTheDefaultServesTokensAndReads) {
    connectable();
    const std::optional<PlatformHandle> handle = forProfile();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->client->baseUrl(), server.baseUrl().toString());
}

TEST_F(PlatformSessionTest, TheIdentityTokenGoesOnlyToAPlatformHostTheSettingsName) {
    // Works on a copy, which takes effect only once setInstance puts it in place.
    DeploymentSettings settings = DeploymentSettings::instance();
    settings.platformHosts = {u"127.0.0.1"_s, u"platform.zivazivu.test"_s};
    DeploymentSettings::setInstance(settings);
    const QString own = server.baseUrl().toString();
    // The host must match a listed name as text: localhost is refused although it reaches the same
    // server as 127.0.0.1. A listed host is still refused with ftp, with user info, or, for the
    // named host, with plain http.
    const struct {
        QString baseUrl;
        bool connects;
    } cases[] = {
        {own, true},
        {u"https://elsewhere.example.org"_s, false},
        {u"http://platform.zivazivu.test"_s, false},
        {u"https://u:p@platform.zivazivu.test"_s, false},
        {u"http://localhost:"_s + QString::number(server.baseUrl().port()), false},
        {u"ftp://127.0.0.1"_s, false},
    };
    // Running total, because the server's request log outlives the session reset. It becomes 1
    // with the first case and must stay there through the five refusals.
    std::size_t exchanges = 0;
    for (const auto& c : cases) {
        // Drops the handle or refusal of the previous case, which would otherwise answer this one.
        PlatformSession::reset();
        connectable(101, R"({"patient":"p","base_url":")" + c.baseUrl.toUtf8() + R"("})");
        EXPECT_EQ(forProfile().has_value(), c.connects) << c.baseUrl.toStdString();
        exchanges += c.connects ? 1 : 0;
        EXPECT_EQ(requestsTo("POST", "/oauth/token"), exchanges) << c.baseUrl.toStdString();
    }
}

TEST_F(PlatformSessionTest, ClearClosesTheClientsAndTheNextCallResolvesAnew) {
    connectable();
    const std::optional<PlatformHandle> first = forProfile();
    ASSERT_TRUE(first);
    PlatformSession::instance().clear();
    const std::optional<PlatformHandle> second = forProfile();
    ASSERT_TRUE(second);
    EXPECT_NE(first->client, second->client);
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 2u);
    // Started but not yet awaited, so the clock can move while the call is pending. It must fail
    // without reaching the server.
    auto closed = first->client->request("GET", "/x");
    clock.advance(1s);
    clock.advance(1s);
    EXPECT_THROW(syncWait(std::move(closed)), sdk::ZivazivuException);
    EXPECT_TRUE(server.requestsTo("GET", "/x").empty());
}

TEST_F(PlatformSessionTest, AResolveRunningDuringClearDoesNotStoreItsHandle) {
    connectable();
    FakeReply slow = jsonAnswer(200, R"({"access_token":"pa"})");
    slow.delayBeforeHeaders = 150ms;
    server.setReply("POST", "/oauth/token", slow);
    auto resolving = PlatformSession::instance().forProfile();
    // The second request is the exchange, so clear() lands while its reply is still held back.
    ASSERT_TRUE(server.waitForRequests(2));
    PlatformSession::instance().clear();
    EXPECT_FALSE(syncWait(std::move(resolving)));
    connectable();
    // The cleared resolve left neither a handle nor a refusal behind, so this call makes the
    // second exchange.
    EXPECT_TRUE(forProfile());
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 2u);
}

TEST_F(PlatformSessionTest, EverySignOutClearsTheSession) {
    connectable();
    ASSERT_TRUE(forProfile());
    syncWait(FirebaseAuthService::instance().signOut());
    // Puts an identity token back after the sign-out, so that the next call has one to exchange.
    MacOsRestAuth::store(3600, QStringLiteral("identity-token"));
    ASSERT_TRUE(forProfile());
    EXPECT_EQ(requestsTo("POST", "/oauth/token"), 2u);
}

TEST_F(PlatformSessionTest, AnExchangeThatHangsIsBounded) {
    server.setReply("GET", "/profiles/101/platform", jsonAnswer(200, R"({"patient":"p"})"));
    FakeReply hang;
    hang.ending = FakeReply::Ending::NeverAnswer;
    server.setReply("POST", "/oauth/token", hang);
    // Limits the wait for a reply that never comes; the test clock is not moved here.
    PlatformSession::instance().setRequestTimeout(200ms);
    EXPECT_FALSE(forProfile());
}

} // namespace
