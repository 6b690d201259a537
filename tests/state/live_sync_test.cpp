/*
 * Follows LiveSync as it polls one user's marker document on a fake server, with time moved by
 * hand. A sign-in starts the first read, and each handled answer leaves the next read waiting on
 * the clock, which the helpers take as the sign that the answer has been processed. LiveSync, the
 * conditions state and the sign-in service are shared instances that outlive a test, so the
 * fixture signs out at its end and the running change count is compared with its earlier value.
 */
#include "state/live_sync.h"

#include "core/auth/firebase_auth_service.h"
#include "core/sync/live_sync_client_id.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// The last segment is the user id, so the sessions here must be for u1 or their reads would not
// match this path.
const QString kMarker =
    QStringLiteral("/v1/projects/demo-zivazivu/databases/(default)/documents/live_sync/u1");

// Firestore's JSON carries integers as strings, so marker(5, "phone") holds "5" in quotes. The
// number is filled in first, then the two texts together in a single pass, so that a percent sign
// in one of them is not taken for a placeholder.
FakeReply marker(int rev, const QString& clientId, const char* domain = "symptoms") {
    const QString body =
        QStringLiteral(R"({"name":"x","fields":{"rev":{"integerValue":"%1"},)"
                       R"("client_id":{"stringValue":"%2"},"domain":{"stringValue":"%3"}}})")
            .arg(rev)
            .arg(clientId, QLatin1String(domain));
    return jsonReply(200, body.toUtf8());
}

// A sign-in answer of the identity toolkit for user u1.
FakeReply signedInAnswer() {
    // The token names the same user as localId, so the read that follows the sign-in asks for the
    // marker of u1.
    const QString body = QStringLiteral(R"({"localId":"u1","email":"ana@zivazivu.test",)"
                                        R"("idToken":"%1","refreshToken":"r1","expiresIn":"3600"})")
                             .arg(FakeDeployment::idToken(QStringLiteral("u1"),
                                                          QStringLiteral("ana@zivazivu.test")));
    return jsonReply(200, body.toUtf8());
}

class LiveSyncTest : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds kInterval = 1000ms;

    // The clock is installed before LiveSync starts, so that its pauses land on the manual clock.
    LiveSyncTest() {
        clock.install();
        LiveSync::instance().setInterval(kInterval);
        LiveSync::instance().start();
    }
    // Runs while the server and the clock still exist, since members are destroyed after this
    // body. Without it the shared service would carry a signed-in user into the next test.
    ~LiveSyncTest() override { syncWait(FirebaseAuthService::instance().signOut()); }

    // The first read happens at sign-in; it is done once the next is due,
    // `nextIn` later.
    void expectFirstRead(std::chrono::milliseconds nextIn = kInterval) {
        // An arrived request only shows that the server was asked; the wait after it shows that
        // the answer was handled. A failed ASSERT leaves just this helper, and the test goes on.
        ASSERT_TRUE(deployment.server.waitForRequests(1));
        ASSERT_TRUE(clock.waitForCallIn(nextIn));
        EXPECT_EQ(markerReads(), 1u);
    }

    // The marker as the read due `in` from now finds it; the one after is due
    // `nextIn` later.
    void nextRead(FakeReply reply, std::chrono::milliseconds in = kInterval,
                  std::chrono::milliseconds nextIn = kInterval) {
        // The answer is queued before the clock moves, because moving it is what sends the
        // request.
        deployment.server.enqueueReply("GET", kMarker, std::move(reply));
        // Counted before the clock moves, so the wait below is for a new request and not for an
        // older one.
        const std::size_t before = deployment.server.requests().size();
        clock.advance(in);
        ASSERT_TRUE(deployment.server.waitForRequests(before + 1));
        ASSERT_TRUE(clock.waitForCallIn(nextIn));
    }

    std::size_t markerReads() const { return deployment.server.requestsTo("GET", kMarker).size(); }

    FakeDeployment deployment;
    ManualClock clock;
    // As members the spies are connected before the constructor body starts LiveSync, and they
    // begin at zero in each test.
    QSignalSpy changes{&LiveSync::instance(), &LiveSync::changed};
    QSignalSpy conditions{&ConditionsState::instance(), &ConditionsState::changed};
};

TEST_F(LiveSyncTest, OnlyAnotherClientsChangeIsANotification) {
    // The count belongs to the shared instance and may not be zero here, so only the difference is
    // checked.
    const int countBefore = LiveSync::instance().changeCount();
    deployment.server.enqueueReply("GET", kMarker, marker(5, "phone"));
    deployment.restoreSession("u1", "ana@zivazivu.test");
    expectFirstRead();
    EXPECT_EQ(changes.size(), 0) << "the first snapshot only records the rev";

    nextRead(marker(5, "phone"));
    // Rev 6 is higher than 5 but carries this client's own id, so it passes without a signal. Rev
    // 7 from the phone is then the one change that counts.
    nextRead(marker(6, LiveSync::clientId()));
    EXPECT_EQ(changes.size(), 0);

    nextRead(marker(7, "phone", "weight"));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(conditions.size(), 1);
    EXPECT_EQ(LiveSync::instance().changeCount(), countBefore + 1);
    EXPECT_EQ(LiveSync::instance().lastDomain(), "weight");
    EXPECT_TRUE(MobileRefresh::instance().isArmed());
    const auto& sent = deployment.server.requests().back();
    EXPECT_TRUE(sent.header("Authorization")->startsWith("Bearer "));
}

// The 404 stands for rev 0 and doubles the pause to 2 s. The 500 changes no rev, and the next read
// follows after 1 s. Rev 1 is then above 0 and is reported; had the 404 not counted, it would be a
// first snapshot and only be recorded.
TEST_F(LiveSyncTest, AMissingMarkerCountsAsRevZeroAndAFailureIsOnlyLogged) {
    deployment.server.enqueueReply("GET", kMarker, {404, {}, R"({"error":{"code":404}})"});
    deployment.restoreSession("u1", "ana@zivazivu.test");
    expectFirstRead(2 * kInterval);
    nextRead({500, {}, "down"}, 2 * kInterval);
    nextRead(marker(1, "phone"));
    EXPECT_EQ(changes.size(), 1);
}

// Waiting longer for a missing marker is the listener's own: the next
// sign-in asks at the first pace again.
TEST_F(LiveSyncTest, ANewSignInStartsAMissingMarkersPausesAnew) {
    const FakeReply missing{404, {}, R"({"error":{"code":404}})"};
    // A standing answer, because the read after the second sign-in is not queued by a helper.
    deployment.server.setReply("GET", kMarker, missing);
    deployment.restoreSession("u1", "ana@zivazivu.test");
    expectFirstRead(2 * kInterval);
    nextRead(missing, 2 * kInterval, 4 * kInterval);
    nextRead(missing, 4 * kInterval, 8 * kInterval);
    syncWait(FirebaseAuthService::instance().signOut());
    deployment.restoreSession("u1", "ana@zivazivu.test");
    // The pauses had grown to 2, 4 and 8 s. A pause of 2 s shows that the count began again, and
    // the reads add up to three before the sign-out and one after.
    ASSERT_TRUE(clock.waitForCallIn(2 * kInterval));
    EXPECT_EQ(markerReads(), 4u);
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(LiveSyncTest, ASignOutStopsFollowingTheMarker) {
    deployment.server.setReply("GET", kMarker, marker(1, "phone"));
    deployment.restoreSession("u1", "ana@zivazivu.test");
    expectFirstRead();
    syncWait(FirebaseAuthService::instance().signOut());
    EXPECT_EQ(clock.pendingCalls(), 0u) << "no read is due any more";
    // Long enough for five more reads if one were still due.
    clock.advance(5 * kInterval);
    EXPECT_EQ(markerReads(), 1u);
}

// The login page's sign-ins leave the provider's user as it was; each of
// them still starts the marker, and the next sign-out stops it.
struct SignIn {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // The part after "accounts:" in the address that the sign-in posts to.
    const char* operation;
    // A function and not a ready task, since each round needs a new sign-in and a task runs only
    // once.
    std::function<QCoro::Task<void>()> run;
};

class LiveSyncSignInTest : public LiveSyncTest, public ::testing::WithParamInterface<SignIn> {};

TEST_P(LiveSyncSignInTest, EverySignInStartsTheMarkerAndEverySignOutStopsIt) {
    FirebaseAuthService& auth = FirebaseAuthService::instance();
    deployment.server.setReply("POST",
                               QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:") +
                                   GetParam().operation,
                               signedInAnswer());
    deployment.server.setReply("GET", kMarker, marker(1, "phone"));
    // The second round shows that a sign-out does not keep a later sign-in from starting the
    // marker. Each round adds one read, so the count equals the round.
    for (int round = 1; round <= 2; ++round) {
        syncWait(GetParam().run());
        ASSERT_TRUE(clock.waitForCallIn(kInterval)) << "round " << round;
        EXPECT_EQ(markerReads(), static_cast<std::size_t>(round));
        syncWait(auth.signOut());
        EXPECT_EQ(clock.pendingCalls(), 0u);
    }
    clock.advance(5 * kInterval);
    EXPECT_EQ(markerReads(), 2u);
}

// Email and Password post to the same operation but enter through different methods of the
// service, so both are listed.
INSTANTIATE_TEST_SUITE_P(
    LoginPage, LiveSyncSignInTest,
    ::testing::Values(SignIn{"Email", "signInWithPassword",
                             [] {
                                 return FirebaseAuthService::instance().signInWithEmail(
                                     QStringLiteral("ana@zivazivu.test"), QStringLiteral("secret"));
                             }},
                      SignIn{"Password", "signInWithPassword",
                             [] {
                                 return FirebaseAuthService::instance().signInWithPassword(
                                     QStringLiteral("ana@zivazivu.test"), QStringLiteral("secret"));
                             }},
                      SignIn{"Qr", "signInWithCustomToken",
                             [] {
                                 return FirebaseAuthService::instance().signInWithCustomToken(
                                     QStringLiteral("custom"));
                             }},
                      SignIn{"Google", "signInWithIdp",
                             []() -> QCoro::Task<void> {
                                 // Awaited inside a coroutine of its own, which drops the result
                                 // and so fits the Task<void> that run returns.
                                 co_await FirebaseAuthService::instance().signInWithGoogleIdToken(
                                     QStringLiteral("google-id-token"));
                             }}),
    [](const ::testing::TestParamInfo<SignIn>& info) { return std::string(info.param.name); });

// Each make() gives a new id, but LiveSync and get() must agree on one, because that id is how a
// client recognises its own changes in the marker.
TEST(LiveSyncClientId, EachRunHasItsOwnDesktopClientId) {
    const QRegularExpression shape(QStringLiteral("^macOS-[0-9a-z]{12}$"));
    const QString a = LiveSyncClientId::make();
    EXPECT_TRUE(shape.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, LiveSyncClientId::make());
    EXPECT_EQ(LiveSync::clientId(), LiveSyncClientId::get());
}

} // namespace
