/*
 * Drives the one FirebaseAuthService through sign-in, token renewal, restart and sign-out against
 * local HTTP servers that answer for Google's identity and token endpoints. A test scripts the
 * replies first, runs the service's coroutines with syncWait, then checks the requests the server
 * recorded, the REST session in MacOsRestAuth and the session kept in the secure store. A restart
 * is played by FirebaseAuthService::reset() followed by restoreSession(), with the store left as
 * it was. Tests that depend on time install a ManualClock before the step they measure. Two
 * derived fixtures widen the races: one makes key store writes slow, the other answers renewals
 * from another thread.
 */
#include "core/auth/auth_diag.h"
#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/network/session_refusal.h"
#include "core/secure_store.h"

#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"
#include "support/threaded_http_server.h"

#include <QSignalSpy>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;
using zivazivu::testing::ThreadedHttpServer;
using namespace std::chrono_literals;

namespace {

// Ends in the colon of the API's method syntax, so that a test appends just the operation:
// kAccounts + "signUp" is the path ".../v1/accounts:signUp".
const QString kAccounts = QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:");
// Renewals go to this path alone, so counting the POST requests to it counts the renewals.
const QString kToken = QStringLiteral("/securetoken.googleapis.com/v1/token");

// The refresh token is "r1" in each of these answers, which is why the first renewal after a
// sign-in is expected to send r1. `expiresIn` is a number of seconds written as a JSON string.
// `localId` stays "u1" even when `idToken` is for another user, as in the registration test, which
// still expects "u9" after its restart.
std::string signInAnswer(const QString& idToken, const char* expiresIn = "3600") {
    return R"({"idToken":")" + idToken.toStdString() + R"(","refreshToken":"r1","expiresIn":")" +
           expiresIn + R"(","localId":"u1","email":"ana@zivazivu.test"})";
}

class FirebaseAuthServiceTest : public ::testing::Test {
protected:
    // The login page's password sign-in, answered with `token`.
    void signInWithPassword(const QString& token) {
        // A reply put with setReply stays for later requests to the path, while one put with
        // enqueueReply is used up by a single request.
        deployment.server.setReply("POST", kAccounts + "signInWithPassword",
                                   jsonReply(200, signInAnswer(token)));
        syncWait(
            auth.signInWithPassword(QStringLiteral("ana@zivazivu.test"), QStringLiteral("parola")));
    }

    FakeDeployment deployment;
    // Tests go on using this reference after FirebaseAuthService::reset(), so reset() has to clear
    // the object in place; replacing it would leave the reference dangling.
    FirebaseAuthService& auth = FirebaseAuthService::instance();
};

// signInWithPassword opens a REST session: there is a token and a uid, but getCurrentUser() stays
// empty and nothing reaches the key store. signInWithEmail, used further down, is the sign-in that
// is kept for the next start.
TEST_F(FirebaseAuthServiceTest, APasswordSignInKeepsItsTokenInMemoryOnly) {
    const QString token = FakeDeployment::idToken("u1", "ana@zivazivu.test");
    signInWithPassword(token);
    EXPECT_EQ(syncWait(auth.getAccessToken()), token);
    EXPECT_EQ(auth.currentUid(), "u1");
    EXPECT_FALSE(auth.getCurrentUser());
    EXPECT_TRUE(deployment.secureStore.entries().isEmpty());
    // The sign-in is the first request this server got. Its body is compared byte for byte, so the
    // order of the keys and the absence of spaces count too.
    const auto& sent = deployment.server.requests().at(0);
    EXPECT_EQ(sent.rawQuery, "key=standin-web-api-key");
    EXPECT_EQ(sent.body,
              R"({"email":"ana@zivazivu.test","password":"parola","returnSecureToken":true})");
}

// The REST session keeps its refresh token: a 401 renews the identity token
// once and the request goes again with it.
TEST_F(FirebaseAuthServiceTest, ARestSessionIsRenewedOnceOnA401) {
    // Made with the name "Ana", which the sign-in's token lacks, so that the two tokens differ and
    // the header check below can tell which one the repeated request carried.
    const QString fresh = FakeDeployment::idToken("u1", "ana@zivazivu.test", "Ana");
    deployment.server.setReply(
        "POST", kToken,
        jsonReply(200, R"({"id_token":")" + fresh.toStdString() +
                           R"(","refresh_token":"r2","expires_in":"3600","user_id":"u1"})"));
    // The queued 401 answers the first request and the standing 200 the one after it. The expected
    // traffic is therefore GET with the old token, one renewal with r1, then GET with the fresh
    // token.
    deployment.server.enqueueReply("GET", "/auth/me", jsonReply(401, "{}"));
    deployment.server.setReply("GET", "/auth/me", jsonReply(200, R"({"name":"Ana"})"));
    signInWithPassword(FakeDeployment::idToken("u1", "ana@zivazivu.test"));

    syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
    const auto renewals = deployment.server.requestsTo("POST", kToken);
    ASSERT_EQ(renewals.size(), 1u);
    EXPECT_EQ(renewals.at(0).body, "grant_type=refresh_token&refresh_token=r1");
    const auto sent = deployment.server.requestsTo("GET", "/auth/me");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.at(1).header("Authorization"), "Bearer " + fresh.toLatin1());
    // The provider may change the refresh token at each renewal, so r2 has to replace r1 here, or
    // the next renewal would go with an outdated one.
    EXPECT_EQ(MacOsRestAuth::refreshToken(), "r2");
    EXPECT_EQ(auth.currentUid(), "u1");
    EXPECT_TRUE(deployment.secureStore.entries().isEmpty());
}

// The QR (custom token) and Google sign-ins keep their refresh tokens as the
// password one does: on the test clock each renews before its identity token
// ends, with the latest refresh token, and every request past the hour still
// goes with a token that has not ended.
TEST_F(FirebaseAuthServiceTest, QrAndGoogleSignInsAreRenewedAndKeepWorkingPastTheHour) {
    // Installed before the sign-ins, so that the hour their tokens live is counted on the clock
    // the test moves.
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    deployment.server.setReply("GET", "/auth/me", jsonReply(200, R"({"name":"Ana"})"));
    const struct {
        const char* name;
        const char* operation;
        std::function<void()> signIn;
    } cases[] = {
        {"QR", "signInWithCustomToken",
         [this] { syncWait(auth.signInWithCustomToken(QStringLiteral("device-login-token"))); }},
        {"Google", "signInWithIdp",
         [this] { syncWait(auth.signInWithGoogleIdToken(QStringLiteral("google-token"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record of requests runs on from one case to the next, so each case counts
        // from where it starts: the Google case begins with the QR case's 3 renewals and 4 GET
        // requests already recorded.
        const std::size_t renewedBefore = deployment.server.requestsTo("POST", kToken).size();
        const std::size_t askedBefore = deployment.server.requestsTo("GET", "/auth/me").size();
        const QString first = FakeDeployment::idToken("u1", "ana@zivazivu.test", "Ana 0");
        deployment.server.enqueueReply("POST", kAccounts + c.operation,
                                       jsonReply(200, signInAnswer(first)));
        c.signIn();
        ASSERT_EQ(MacOsRestAuth::refreshToken(), "r1");

        // The tokens in the order the GET requests should carry them: "Ana 0" from the sign-in,
        // then "Ana 1" to "Ana 3" from the renewals. The differing names make each token distinct.
        QStringList expected{first};
        // Queued, not set, so that each renewal takes the next answer. Renewal 1 hands out r2,
        // renewal 2 r3 and renewal 3 r4, and each one must send the refresh token given just
        // before it.
        for (int renewal = 1; renewal <= 3; ++renewal) {
            const QString fresh = FakeDeployment::idToken("u1", "ana@zivazivu.test",
                                                          QStringLiteral("Ana %1").arg(renewal));
            deployment.server.enqueueReply(
                "POST", kToken,
                jsonReply(200, R"({"id_token":")" + fresh.toStdString() +
                                   R"(","refresh_token":"r)" + std::to_string(renewal + 1) +
                                   R"(","expires_in":"3600","user_id":"u1"})"));
            expected << fresh;
        }
        syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
        // At 55 minutes the token of 3600 seconds has 5 minutes left and is already due, so the
        // next request renews it first and goes with "Ana 1". Each later step of 61 minutes
        // outlasts a whole token, which brings "Ana 2" and then "Ana 3": 4 requests and 3 renewals
        // in all.
        clock.advance(55min);
        EXPECT_TRUE(MacOsRestAuth::renewalDue());
        syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
        EXPECT_FALSE(MacOsRestAuth::renewalDue());
        for (int hour = 1; hour <= 2; ++hour) {
            clock.advance(61min);
            syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
        }

        const auto renewals = deployment.server.requestsTo("POST", kToken);
        // An ASSERT, because the loop below indexes the list and at() would throw on a shorter
        // one.
        ASSERT_EQ(renewals.size(), renewedBefore + 3);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(renewals.at(renewedBefore + i).body,
                      "grant_type=refresh_token&refresh_token=r" + QByteArray::number(i + 1));
        const auto asked = deployment.server.requestsTo("GET", "/auth/me");
        ASSERT_EQ(asked.size(), askedBefore + 4);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(asked.at(askedBefore + i).header("Authorization"),
                      "Bearer " + expected.at(qsizetype(i)).toLatin1())
                << "request " << i;
        EXPECT_EQ(MacOsRestAuth::refreshToken(), "r4");
        EXPECT_TRUE(deployment.secureStore.entries().isEmpty()) << "kept in memory only";
        // Ends the session, so that the next case has to get its own refresh token from its own
        // sign-in; the r4 left here would otherwise still be in memory.
        syncWait(auth.signOut());
        EXPECT_FALSE(MacOsRestAuth::refreshToken());
    }
}

// A renewal the provider refuses ends the session; one that fails on the
// way keeps the token that has not ended yet.
TEST_F(FirebaseAuthServiceTest, OnlyARenewalTheProviderRefusesEndsTheSession) {
    const QString token = FakeDeployment::idToken("u1", "ana@zivazivu.test");
    signInWithPassword(token);
    QSignalSpy refusals(&SessionRefusal::instance(), &SessionRefusal::refused);

    // Two failures that say nothing about the account: a 200 whose body cannot be read, and a 503.
    // The forced renewal falls back to the token in hand both times, and no refusal is announced.
    deployment.server.setReply("POST", kToken, {200, {}, "not json"});
    EXPECT_EQ(syncWait(auth.getAccessToken(true)), token);
    deployment.server.setReply("POST", kToken, jsonReply(503, "{}"));
    EXPECT_EQ(syncWait(auth.getAccessToken(true)), token);
    EXPECT_EQ(refusals.size(), 0);

    // A 400 that names a reason is the provider's own refusal. The old identity token has not run
    // out, yet it is no longer handed out, and `refused` is emitted once.
    deployment.server.setReply("POST", kToken,
                               jsonReply(400, R"({"error":{"message":"USER_DISABLED"}})"));
    EXPECT_FALSE(syncWait(auth.getAccessToken(true)));
    EXPECT_EQ(refusals.size(), 1);
}

TEST_F(FirebaseAuthServiceTest, SignInFailuresCarryTheProvidersMessage) {
    deployment.server.setReply(
        "POST", kAccounts + "signInWithPassword",
        jsonReply(400, R"({"error":{"code":400,"message":"INVALID_PASSWORD"}})"));
    // A 200 with an empty idToken has to count as a failed sign-in; taken as a success, it would
    // leave a session with a blank token.
    deployment.server.setReply("POST", kAccounts + "signInWithCustomToken",
                               jsonReply(200, R"({"idToken":""})"));
    try {
        syncWait(auth.signInWithPassword(QStringLiteral("a"), QStringLiteral("b")));
        // FAIL() returns from the test when nothing was thrown. An exception of another type
        // passes the catch below and is reported by GoogleTest as a failure.
        FAIL();
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.message(), "INVALID_PASSWORD");
        EXPECT_EQ(failure.status(), 400);
    }
    EXPECT_THROW(syncWait(auth.signInWithCustomToken(QStringLiteral("t"))), HttpFailure);
    EXPECT_FALSE(MacOsRestAuth::hasToken());
}

TEST_F(FirebaseAuthServiceTest, ARestoredSessionRefreshesItsTokenWhenForced) {
    // Unlike the REST sign-ins, a restored session has a current user and lives in the key store.
    // Its refresh token is "refresh-1" unless a third argument gives another.
    deployment.restoreSession("u1", "ana@zivazivu.test");
    ASSERT_TRUE(auth.getCurrentUser());
    deployment.server.setReply(
        "POST", kToken,
        jsonReply(
            200,
            R"({"id_token":"fresh","refresh_token":"r2","expires_in":"3600","user_id":"u1"})"));
    // Without force the restored token is returned as it is. That the renewal is the server's
    // first request, checked below, shows that this call sent nothing.
    EXPECT_NE(syncWait(auth.getAccessToken()), "fresh");
    EXPECT_EQ(syncWait(auth.getAccessToken(true)), "fresh");
    EXPECT_EQ(deployment.server.requests().at(0).body,
              "grant_type=refresh_token&refresh_token=refresh-1");
    // The renewal also rewrites the kept session. With refresh-1 still in the store, the next
    // start would renew with a token that has been replaced.
    EXPECT_TRUE(deployment.secureStore.entries().value("firebase_auth_session").contains("r2"));
}

// The login page's e-mail sign-in comes back at every start, with the
// refresh token each start's session check renewed: three starts in a row.
TEST_F(FirebaseAuthServiceTest, AnEmailSessionSurvivesThreeRestartsInARow) {
    deployment.server.setReply(
        "POST", kAccounts + "signInWithPassword",
        jsonReply(200, signInAnswer(FakeDeployment::idToken("u1", "ana@zivazivu.test"))));
    syncWait(auth.signInWithEmail(QStringLiteral("ana@zivazivu.test"), QStringLiteral("parola")));
    // The refresh token the next renewal must send. Start 1 sends r1 and gets r2, start 2 sends r2
    // and gets r3, start 3 sends r3 and gets r4; a start that failed to keep its renewal would
    // send the previous one again.
    std::string kept = "r1";
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        // Drops what is in memory and leaves the key store alone, as the end of the process would.
        // The check after it makes sure that the uid found later comes from the store.
        FirebaseAuthService::reset();
        ASSERT_FALSE(auth.currentUid());
        syncWait(auth.restoreSession());
        ASSERT_EQ(auth.currentUid(), u"u1") << "signed in without the login page";
        const std::string renewed = "r" + std::to_string(start + 1);
        deployment.server.setReply("POST", kToken,
                                   jsonReply(200, R"({"id_token":"t)" + renewed +
                                                      R"(","refresh_token":")" + renewed +
                                                      R"(","expires_in":"3600","user_id":"u1"})"));
        // The renewed token is "tr2" at the first start: not a JWT, with no claims to read. The
        // second start still has to find the uid, so it cannot depend on decoding that token.
        EXPECT_EQ(syncWait(auth.getAccessToken(true)), QString::fromStdString("t" + renewed));
        EXPECT_EQ(deployment.server.requestsTo("POST", kToken).back().body,
                  QByteArray::fromStdString("grant_type=refresh_token&refresh_token=" + kept));
        kept = renewed;
    }
}

// A key store whose writes take a second of the test clock, as a keyring
// that asks the desktop to unlock does; its deletes take none.
class SlowSecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_return entries.contains(key) ? std::optional(entries.value(key)) : std::nullopt;
    }
    // The entry appears only after the sleep, so until the clock is advanced the write is under
    // way and the store still shows its old content. Key and value are taken by value, which keeps
    // them alive in the coroutine's frame across the wait.
    QCoro::Task<void> write(QString key, QString value) override {
        co_await Clock::instance().sleep(1s);
        entries.insert(key, value);
    }
    // Finishes at once, so a delete that did not wait for a pending write would run first, and the
    // write would then put the session back.
    QCoro::Task<void> remove(QString key) override {
        entries.remove(key);
        co_return;
    }
    void useAccessGroup(const QString&) override {}

    QHash<QString, QString> entries;
};

class SlowKeyringTest : public FirebaseAuthServiceTest {
protected:
    SlowKeyringTest() {
        // The session is restored while the ordinary store is still installed, so this step needs
        // no movement of the test clock. The slow store starts empty, and whatever appears in it
        // was written by the renewal under test.
        deployment.restoreSession("u1", "ana@zivazivu.test");
        clock.install();
        auto slow = std::make_unique<SlowSecureStore>();
        // The raw pointer is taken before the move, since install() takes over ownership. It lets
        // the tests look into the store and is valid only as long as that store stays installed.
        store = slow.get();
        SecureStore::install(std::move(slow));
        deployment.server.setReply(
            "POST", kToken,
            jsonReply(
                200,
                R"({"id_token":"fresh","refresh_token":"r2","expires_in":"3600","user_id":"u1"})"));
    }

    // Member initializers run before the constructor's body, so the clock and the pointer are
    // ready when the body installs the one and fills the other.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    SlowSecureStore* store = nullptr;
};

// The sign-out's delete waits for the write before it, so that the write
// cannot land after it and keep the signed-out session for the next start.
TEST_F(SlowKeyringTest, ASignOutWhileARefreshIsKeptGivesNoTokenAndKeepsNothing) {
    // The task is held, not awaited, so that the sign-out can be made in the middle of it. The two
    // waits below bring it to a known point: the provider has been asked, and the write of the
    // fresh session is asleep on the test clock.
    auto asking = auth.getAccessToken(true);
    ASSERT_TRUE(deployment.server.waitForRequests(1));
    ASSERT_TRUE(clock.waitForCallIn(1s)) << "the fresh token is not being kept";
    auto signingOut = auth.signOut();
    // Lets the pending write finish, after which the sign-out can delete what it wrote. Awaiting
    // the sign-out without this step would hang, as time moves only when the test moves it.
    clock.advance(1s);
    syncWait(std::move(signingOut));
    // The provider did give "fresh", but the caller must not get a token for a session that ended
    // while it waited.
    EXPECT_EQ(syncWait(std::move(asking)), std::nullopt);
    EXPECT_TRUE(store->entries.isEmpty());
}

// The start's session check ends with the provider's answer, not with the
// keyring's write; the renewed session is kept behind it, and a sign-out
// made meanwhile still leaves nothing kept.
TEST_F(SlowKeyringTest, TheSessionCheckEndsBeforeTheKeyringKeepsTheRenewedSession) {
    // Starts the restore and its renewal in the background. checkSession() below joins that work
    // instead of asking again, hence the single request to the token path.
    auth.startSessionCheck();
    ASSERT_TRUE(deployment.server.waitForRequests(1));
    syncWait(auth.checkSession());
    EXPECT_EQ(deployment.server.requestsTo("POST", kToken).size(), 1u)
        << "the check took the refresh begun at the restore";
    // The renewed token is usable from memory while its write is still asleep: the clock has not
    // moved, so the store is empty.
    EXPECT_EQ(syncWait(auth.getAccessToken()), "fresh");
    EXPECT_TRUE(store->entries.isEmpty()) << "the keyring's second has not passed";

    clock.advance(1s);
    syncWait(auth.restoreSession());
    EXPECT_TRUE(store->entries.value(QStringLiteral("firebase_auth_session")).contains("r2"));

    // A second round, now with r2 already kept. The sign-out comes while the new write is pending,
    // so both the entry from the first round and the one about to land have to be gone at the end.
    syncWait(auth.checkSession());
    ASSERT_TRUE(clock.waitForCallIn(1s));
    auto signingOut = auth.signOut();
    clock.advance(1s);
    syncWait(std::move(signingOut));
    EXPECT_TRUE(store->entries.isEmpty());
}

// The Secure Token API on a server of its own thread, so that a test may
// hold the GUI thread still while a refresh is answered.
class RefreshOffTheGuiThreadTest : public FirebaseAuthServiceTest {
protected:
    // Changes just the token endpoint in a copy of the settings the deployment installed, so
    // sign-ins still go to the deployment's server. The prefix in the URL keeps the full path
    // equal to kToken.
    RefreshOffTheGuiThreadTest() {
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.secureToken = secureToken.url(QStringLiteral("/securetoken.googleapis.com"));
        DeploymentSettings::setInstance(settings);
    }

    // `idToken` and `refreshToken` are pasted into the JSON without escaping, so neither may
    // contain a quote or a backslash.
    static FakeReply renewal(const QString& idToken, const char* refreshToken) {
        return jsonReply(200, R"({"id_token":")" + idToken.toStdString() +
                                  R"(","refresh_token":")" + refreshToken +
                                  R"(","expires_in":"3600","user_id":"u1"})");
    }

    ThreadedHttpServer secureToken;
};

// Each refresh leaves and is answered while the GUI thread is busy (as it
// is making the first screen at start); each answer is taken once, and the
// next refresh goes with the refresh token the last one gave.
TEST_F(RefreshOffTheGuiThreadTest, RefreshesAnsweredWhileTheGuiThreadIsBusyAreTakenOnceInOrder) {
    deployment.restoreSession("u1", "ana@zivazivu.test", QStringLiteral("refresh-1"));
    const QString fresh[] = {FakeDeployment::idToken("u1", "ana@zivazivu.test", "Ana 1"),
                             FakeDeployment::idToken("u1", "ana@zivazivu.test", "Ana 2")};
    secureToken.with([&](FakeHttpServer& server) {
        server.enqueueReply("POST", kToken, renewal(fresh[0], "refresh-2"));
        server.enqueueReply("POST", kToken, renewal(fresh[1], "refresh-3"));
    });
    for (const QString& expected : fresh) {
        // Started but not awaited: the GUI thread goes straight into the blocking wait below and
        // runs no event loop there. An answer can arrive only if the request is sent and received
        // without that thread.
        auto refreshed = auth.refreshIdToken();
        ASSERT_TRUE(secureToken.waitForAnswers(1)) << "the refresh waited on the GUI thread";
        EXPECT_EQ(syncWait(std::move(refreshed)), expected);
    }
    // Comes from memory: the count of two requests below includes this call, so it caused no third
    // renewal.
    EXPECT_EQ(syncWait(auth.getAccessToken()), fresh[1]);
    EXPECT_TRUE(deployment.secureStore.entries()
                    .value(QStringLiteral("firebase_auth_session"))
                    .contains(fresh[1]));
    secureToken.with([](FakeHttpServer& server) {
        const auto sent = server.requestsTo("POST", kToken);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent.at(0).body, "grant_type=refresh_token&refresh_token=refresh-1");
        EXPECT_EQ(sent.at(1).body, "grant_type=refresh_token&refresh_token=refresh-2");
    });
}

// A sign-out made after the server answered, before the GUI thread took the
// answer, wins: no token is given and no session is kept again.
TEST_F(RefreshOffTheGuiThreadTest, ASignOutBeforeTheAnswerIsTakenWinsOverIt) {
    deployment.restoreSession("u1", "ana@zivazivu.test");
    secureToken.with([](FakeHttpServer& server) {
        server.setReply("POST", kToken,
                        renewal(FakeDeployment::idToken("u1", "ana@zivazivu.test"), "refresh-2"));
    });
    auto asking = auth.getAccessToken(true);
    // Fixes the order of the race: the answer is out, but this thread has been blocked since the
    // request and has not taken it. The sign-out then runs before the waiting task can resume with
    // its result.
    ASSERT_TRUE(secureToken.waitForAnswers(1));
    syncWait(auth.signOut());
    EXPECT_EQ(syncWait(std::move(asking)), std::nullopt);
    EXPECT_FALSE(auth.currentUid());
    EXPECT_TRUE(deployment.secureStore.entries().isEmpty());
}

// Both failures run on one session, in this order: the unreadable answer comes after the provider
// has refused, and there is no earlier token to fall back on by then.
TEST_F(FirebaseAuthServiceTest, AFailedRefreshGivesNoToken) {
    deployment.restoreSession("u1", "ana@zivazivu.test");
    deployment.server.setReply("POST", kToken,
                               jsonReply(400, R"({"error":{"message":"TOKEN_EXPIRED"}})"));
    EXPECT_FALSE(syncWait(auth.getAccessToken(true)));
    deployment.server.setReply("POST", kToken, {200, {}, "not json"});
    EXPECT_FALSE(syncWait(auth.getAccessToken(true)));
}

TEST_F(FirebaseAuthServiceTest, SignOutEndsBothSessionsAndLeavesATrail) {
    // Two sessions at once, a restored one for u1 and a REST one for u2. Ending only one of them
    // would leave a token or a uid from the other. Listeners still hear a single change.
    deployment.restoreSession("u1", "ana@zivazivu.test");
    deployment.signInRest("u2", "b@zivazivu.test");
    QSignalSpy states(&auth, &FirebaseAuthService::authStateChanged);
    syncWait(auth.signOut());
    EXPECT_FALSE(syncWait(auth.getAccessToken()));
    EXPECT_FALSE(auth.currentUid());
    EXPECT_EQ(states.size(), 1);
    EXPECT_TRUE(deployment.secureStore.entries().isEmpty());
    const QStringList trail = AuthDiag::read();
    ASSERT_EQ(trail.size(), 1);
    // The entry names the event and the place in the source it came from. It is checked in pieces,
    // up to the colon before the line number, so that edits to the service do not break the test.
    EXPECT_TRUE(trail[0].contains("signOut < ")) << trail[0].toStdString();
    EXPECT_TRUE(trail[0].contains("FirebaseAuthService::signOut")) << trail[0].toStdString();
    EXPECT_TRUE(trail[0].contains("(core/auth/firebase_auth_service.cpp:"))
        << trail[0].toStdString();
}

// A keyring that fails at the sign-out leaves no one signed in: the sign-out
// is announced, and the next start deletes the kept session, not restores it.
TEST_F(FirebaseAuthServiceTest, ASignOutTheKeyringRefusesStillSignsOutAndTheNextStartDeletes) {
    deployment.restoreSession("u1", "ana@zivazivu.test");
    ASSERT_EQ(auth.currentUid(), u"u1");
    QSignalSpy signedOut(&auth, &FirebaseAuthService::signedOut);
    // From here the store refuses its operations, and failWith({}) further down lifts that. The
    // sign-out still has to complete without throwing, since syncWait would pass the exception on
    // and fail the test.
    deployment.secureStore.failWith(QStringLiteral("the keyring is locked"));
    syncWait(auth.signOut());
    EXPECT_EQ(signedOut.size(), 1);
    EXPECT_FALSE(auth.currentUid());
    EXPECT_FALSE(deployment.secureStore.entries().isEmpty()) << "the store refused the delete";

    deployment.secureStore.failWith({});
    // The refused delete left the session in the store, so a plain restore would sign u1 in again.
    // This start has to remove it instead, and the second restore shows that it stays gone.
    FirebaseAuthService::reset();
    syncWait(auth.restoreSession());
    EXPECT_FALSE(auth.currentUid()) << "the signed-out session is not restored";
    EXPECT_TRUE(deployment.secureStore.entries().isEmpty());
    syncWait(auth.restoreSession());
    EXPECT_FALSE(auth.currentUid());
}

// A sign-out the keyring refused, then a new e-mail sign-in in the same run:
// the new session is the one kept, and the next start restores it.
TEST_F(FirebaseAuthServiceTest, ASignInAfterARefusedDeleteIsRestoredAtTheNextStart) {
    deployment.restoreSession("u1", "ana@zivazivu.test");
    deployment.secureStore.failWith(QStringLiteral("the keyring is locked"));
    syncWait(auth.signOut());
    // The keyring works again before the new sign-in, so its session can be written. The delete
    // still owed for the old session must not be carried out on the new one.
    deployment.secureStore.failWith({});
    deployment.server.setReply(
        "POST", kAccounts + "signInWithPassword",
        jsonReply(200, signInAnswer(FakeDeployment::idToken("u1", "ana@zivazivu.test"))));
    syncWait(auth.signInWithEmail(QStringLiteral("ana@zivazivu.test"), QStringLiteral("parola")));

    // Two starts, because the first could restore the session and still delete it as the leftover
    // of the refused sign-out; that would show only at the second.
    for (int start = 1; start <= 2; ++start) {
        FirebaseAuthService::reset();
        syncWait(auth.restoreSession());
        EXPECT_EQ(auth.currentUid(), u"u1") << "start " << start;
    }
}

// A token of two minutes (the stand-in's short tokens) is renewed halfway
// through its life, not at every use: each renewal writes the kept session
// again.
TEST_F(FirebaseAuthServiceTest, AShortLivedTokenIsRenewedHalfwayNotAtEveryUse) {
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    // Builds an unsigned token in JWT form, with the claims as unpadded Base64url between two
    // dummy parts. `iat` and `exp` are 120 seconds apart on the test clock, which is the lifetime
    // lifetimeOf() reads back.
    const auto shortToken = [&] {
        const qint64 issued = clock.now().toSecsSinceEpoch();
        const QByteArray claims = QStringLiteral(R"({"sub":"u1","iat":%1,"exp":%2})")
                                      .arg(issued)
                                      .arg(issued + 120)
                                      .toUtf8();
        return QStringLiteral("h.%1.s").arg(QString::fromLatin1(
            claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    };
    EXPECT_EQ(MacOsRestAuth::lifetimeOf(shortToken()), 120);
    EXPECT_FALSE(MacOsRestAuth::lifetimeOf(FakeDeployment::idToken("u1", "a@b.test")));
    deployment.server.setReply("POST", kAccounts + "signInWithPassword",
                               jsonReply(200, signInAnswer(shortToken(), "120")));
    syncWait(auth.signInWithEmail(QStringLiteral("ana@zivazivu.test"), QStringLiteral("parola")));
    deployment.server.setReply("POST", kToken,
                               jsonReply(200, R"({"id_token":")" + shortToken().toStdString() +
                                                  R"(","refresh_token":"r2","expires_in":"120"})"));

    // Half of 120 seconds is 60. Five uses at 0 s and one at 59 s must send nothing, and the use
    // at 59 + 2 = 61 s must send exactly one renewal.
    for (int use = 0; use < 5; ++use)
        ASSERT_TRUE(syncWait(auth.getAccessToken()));
    clock.advance(59s);
    ASSERT_TRUE(syncWait(auth.getAccessToken()));
    EXPECT_TRUE(deployment.server.requestsTo("POST", kToken).empty());
    clock.advance(2s);
    ASSERT_TRUE(syncWait(auth.getAccessToken()));
    EXPECT_EQ(deployment.server.requestsTo("POST", kToken).size(), 1u);
}

TEST_F(FirebaseAuthServiceTest, RegistrationNamesTheAccountFromTheTrimmedNames) {
    const QString token = FakeDeployment::idToken("u9", "tessa@zivazivu.test");
    deployment.server.setReply("POST", kAccounts + "signUp", jsonReply(200, signInAnswer(token)));
    deployment.server.setReply("POST", kAccounts + "update", jsonReply(200, "{}"));
    deployment.server.setReply(
        "POST", kAccounts + "lookup",
        jsonReply(
            200,
            R"({"users":[{"localId":"u9","email":"tessa@zivazivu.test","displayName":"Tessa"}]})"));
    QSignalSpy states(&auth, &FirebaseAuthService::authStateChanged);
    // The first name has spaces around it and the last name is null. The name sent must be exactly
    // "Tessa", and the closing quote in the check below would expose a trailing space left by
    // joining the two.
    const AuthUser user =
        syncWait(auth.registerAccount(QStringLiteral("tessa@zivazivu.test"),
                                      QStringLiteral("  Tessa "), QString(), QStringLiteral("p")));
    EXPECT_EQ(user.displayName, "Tessa");
    EXPECT_TRUE(deployment.server.requestsTo("POST", kAccounts + "update")
                    .at(0)
                    .body.contains(R"("displayName":"Tessa")"));
    // One announcement for the whole registration, although the account is first created and then
    // named in a request of its own.
    EXPECT_EQ(states.size(), 1);
    EXPECT_TRUE(deployment.secureStore.entries().contains("firebase_auth_session"));
    FirebaseAuthService::reset();
    syncWait(FirebaseAuthService::instance().restoreSession());
    EXPECT_EQ(FirebaseAuthService::instance().currentUid(), "u9");
}

TEST_F(FirebaseAuthServiceTest, RegistrationWithoutNamesSetsNoDisplayName) {
    deployment.server.setReply(
        "POST", kAccounts + "signUp",
        jsonReply(200, signInAnswer(FakeDeployment::idToken("u9", "x@zivazivu.test"))));
    // A blank and a null name both come to nothing after trimming, so the request that would set
    // the name is left out rather than sent with an empty one.
    syncWait(auth.registerAccount(QStringLiteral("x@zivazivu.test"), QStringLiteral(" "), QString(),
                                  QStringLiteral("p")));
    EXPECT_TRUE(deployment.server.requestsTo("POST", kAccounts + "update").empty());
}

TEST_F(FirebaseAuthServiceTest, AGoogleExchangeStoresTheRestSessionOrFailsWithItsCode) {
    const QString token = FakeDeployment::idToken("g1", "ana@zivazivu.test");
    deployment.server.enqueueReply("POST", kAccounts + "signInWithIdp",
                                   jsonReply(200, signInAnswer(token)));
    EXPECT_EQ(syncWait(auth.signInWithGoogleIdToken(QStringLiteral("google-token"))), token);
    EXPECT_EQ(MacOsRestAuth::token(), token);
    const auto& sent = deployment.server.requests().at(0);
    // Compared only up to the opening of requestUri, whose value the test leaves open. The Google
    // token travels inside postBody as a form-encoded string, not as a JSON field of its own.
    EXPECT_TRUE(sent.body.startsWith(
        R"({"postBody":"id_token=google-token&providerId=google.com","requestUri":")"))
        << sent.body.toStdString();

    struct Case {
        FakeReply reply;
        QString message;
    };
    // Both failures carry the same code and differ in their message: the provider's own word when
    // the body can be read, a translated sentence when it cannot, as with an HTML error page.
    const Case failures[] = {
        {jsonReply(400, R"({"error":{"message":"INVALID_IDP_RESPONSE"}})"), "INVALID_IDP_RESPONSE"},
        // Read in the current language, Romanian until one is chosen.
        {{500, {}, "<html>down</html>"}, "Schimbul de token a eșuat."},
    };
    for (const Case& c : failures) {
        deployment.server.enqueueReply("POST", kAccounts + "signInWithIdp", c.reply);
        try {
            syncWait(auth.signInWithGoogleIdToken(QStringLiteral("google-token")));
            FAIL();
        } catch (const AuthError& error) {
            EXPECT_EQ(error.code(), "macos-idp-exchange-failed");
            EXPECT_EQ(error.message(), c.message);
        }
    }
    // An empty Google token has its own code, distinct from a failed exchange, so the login page
    // can tell that Google gave nothing from a refusal by the provider.
    try {
        syncWait(auth.signInWithGoogleIdToken(QString()));
        FAIL();
    } catch (const AuthError& error) {
        EXPECT_EQ(error.code(), "no-google-token");
    }
}

// The login page shows the trail to whoever comes next: every new sign-in
// starts it afresh, so that it holds the events of the session begun last
// and none of an earlier account's; a restored session goes on with its own.
TEST_F(FirebaseAuthServiceTest, EachNewSignInStartsTheTrailAfresh) {
    const QString token = FakeDeployment::idToken("u1", "ana@zivazivu.test");
    for (const char* operation :
         {"signInWithPassword", "signInWithCustomToken", "signInWithIdp", "signUp"})
        deployment.server.setReply("POST", kAccounts + operation,
                                   jsonReply(200, signInAnswer(token)));
    // The Google and registration calls return a value, so small coroutines await them and drop it
    // to fit Task<void>. A coroutine lambda reads its captures from the lambda object, so that
    // object must outlive the task; this array holds it until the test ends.
    const std::pair<const char*, std::function<QCoro::Task<void>()>> signIns[] = {
        {"e-mail", [this] { return auth.signInWithEmail("ana@zivazivu.test", "parola"); }},
        {"password", [this] { return auth.signInWithPassword("ana@zivazivu.test", "parola"); }},
        {"QR", [this] { return auth.signInWithCustomToken("custom"); }},
        {"Google",
         [this]() -> QCoro::Task<void> { co_await auth.signInWithGoogleIdToken("google"); }},
        {"registration",
         [this]() -> QCoro::Task<void> {
             // Both names are empty, so no request to set a name follows, and none is scripted
             // above.
             co_await auth.registerAccount("ana@zivazivu.test", QString(), QString(), "parola");
         }},
    };
    for (const auto& [name, signIn] : signIns) {
        SCOPED_TRACE(name);
        AuthDiag::record(QStringLiteral("pornire: cont restaurat uid=u-earlier provider=password"));
        AuthDiag::record(QStringLiteral("401 de la server < earlier"));
        syncWait(auth.signOut());
        // Two recorded events and the sign-out's own entry make three. This proves that there is
        // something to clear before the sign-in is tried.
        ASSERT_EQ(AuthDiag::read().size(), 3);

        syncWait(signIn());
        EXPECT_EQ(AuthDiag::read(), QStringList());
        syncWait(auth.signOut());
        const QStringList trail = AuthDiag::read();
        ASSERT_EQ(trail.size(), 1);
        EXPECT_TRUE(trail[0].contains("signOut < ")) << trail[0].toStdString();
        // Removes this case's sign-out entry; left in place, it would make the count at the start
        // of the next case four instead of three.
        AuthDiag::clear();
    }

    AuthDiag::record(QStringLiteral("401 de la server < before the restart"));
    // A restore is not a new sign-in: the entry from before the restart stays, and the restore
    // adds none of its own here.
    deployment.restoreSession("u1", "ana@zivazivu.test");
    EXPECT_EQ(AuthDiag::read().size(), 1);
}

} // namespace
