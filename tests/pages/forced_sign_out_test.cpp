// Every way the application ends a session on its own leaves nothing of the
// account to whoever signs in next: not its people, nor the person the
// requests named, nor its profile copy, nor its first-page pictures.
#include "auth_migration.h"
#include "core/account_cache_dir.h"
#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"
#include "l10n/t.h"
#include "pages/session_guard.h"
#include "pages/splash_auth_gate_state.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/auth_service.h"
#include "state/conditions_state.h"
#include "state/profile_cache.h"
#include "state/root_navigator.h"
#include "state/sign_out.h"

#include "pages/fake_tasks.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Each path that ends a session is a value here: a test name plus a call that makes it happen. One
// parameterized test plants traces of an account in memory and on disk, checks that they are
// there, runs the path, waits for the traces to go, and signs the same account in again to see
// that nothing returns. Two plain tests reuse the planting helper, one for a refused token renewal
// and one for sessions kept in memory against kept ones. The folder paths depend on who is signed
// in, so they are taken before the session ends.
struct ForcedSignOut {
    // Becomes the last part of the generated test's name, so it may hold letters, digits and
    // underscores but no spaces, and must differ between the values.
    const char* name;
    // Ends the session of "u1" without the user asking.
    std::function<void(FakeDeployment&)> run;
};

class ForcedSignOutTest : public ::testing::TestWithParam<ForcedSignOut> {};

// Resolves the folder for the account signed in at the moment of the call. A caller that looks at
// the folder after a sign-out must have kept the path from before it.
QString picturesFolder() {
    return AccountCacheDir::forCurrent(QString::fromLatin1(AccountCacheDir::kDocumentPages));
}

// Ana's people, her conditions, her profile copy and a first-page picture,
// as a signed-in session leaves them; the picture folder's path.
QString leaveTracesOfTheAccount(FakeDeployment& deployment) {
    // The reply must be set before the load below. Its one condition makes a successful load
    // non-empty, so an empty result can stand for failure.
    deployment.server.setReply("GET", "/history/diseases",
                               jsonReply(200, R"([{"id":7,"name":"Migrenă","status":"active"}])"));
    // The helper returns a value, so it can't use the ASSERT macros, which need a void function.
    // It reports failure with an empty path, which its callers assert against.
    if (syncWait(ConditionsState::instance().load()).empty())
        return {};
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    // Ana is both the whole list and the person shown, which is why the active profile id is
    // expected to be 101 afterwards.
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    Profile profile;
    profile.nume = QStringLiteral("Popescu");
    ProfileCache::save(profile);
    const QString pictures = picturesFolder();
    QFile picture(pictures + "/first.png");
    // The empty path is tested first, so that "/first.png" is never opened at the root of the
    // disk. QFile makes no folders: the open also fails if the pictures folder doesn't exist yet.
    if (pictures.isEmpty() || !picture.open(QIODevice::WriteOnly))
        return {};
    // The bytes may stay in the file's buffer until its destructor closes it on return, before the
    // caller looks at the folder.
    picture.write("png");
    return pictures;
}

TEST_P(ForcedSignOutTest, LeavesNothingOfTheAccount) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    const QString pictures = leaveTracesOfTheAccount(deployment);
    ASSERT_FALSE(pictures.isEmpty());
    // These three checks prove the traces exist. Without them the checks for absence further down
    // would pass even if nothing had been planted.
    ASSERT_EQ(ActiveProfileSource::current(), 101);
    ASSERT_TRUE(ProfileCache::read());
    ASSERT_TRUE(ConditionsState::instance().items());

    GetParam().run(deployment);
    // A path may return before its clean-up has finished, so the uid, the people and the folder
    // are each waited for rather than read once.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !FirebaseAuthService::instance().currentUid(); }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return ActiveProfileState::instance().profiles().empty(); }, 5000));
    EXPECT_FALSE(ActiveProfileState::instance().active());
    EXPECT_FALSE(ActiveProfileSource::current());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(pictures); }, 5000));
    EXPECT_FALSE(ConditionsState::instance().items());

    // Signing in as the same uid makes the same account's folders current again. A copy that was
    // merely out of reach while signed out, and not deleted, would show up here.
    deployment.signInRest("u1", "ana@zivazivu.test");
    EXPECT_FALSE(ProfileCache::read());
    EXPECT_TRUE(QDir(picturesFolder()).isEmpty());
}

// A QR session left idle past its token's hour: the provider refuses the
// renewal (the account was disabled from the phone), and the session ends
// once, on the login page with the notice, with nothing of it on disk.
TEST(ForcedSignOut, ARefusedRenewalAfterAnIdleHourEndsAQrSession) {
    FakeDeployment deployment;
    // Installed before the sign-in, so that the token's lifetime and the later jump are measured
    // on the same clock.
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    const std::string token = FakeDeployment::idToken("u1", "ana@zivazivu.test").toStdString();
    deployment.server.setReply(
        "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithCustomToken",
        jsonReply(200, R"({"idToken":")" + token + R"(","refreshToken":"r1","expiresIn":"3600"})"));
    syncWait(FirebaseAuthService::instance().signInWithCustomToken(QStringLiteral("custom")));
    const QString pictures = leaveTracesOfTheAccount(deployment);
    ASSERT_FALSE(pictures.isEmpty());
    RootNavigator& navigator = RootNavigator::instance();
    SessionGuard guard;
    guard.setActive(true);
    // A spy records just the signals sent after it is made, so both are attached before the
    // request that ends the session.
    QSignalSpy resets(&navigator, &RootNavigator::resetRequested);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    deployment.server.setReply("POST", "/securetoken.googleapis.com/v1/token",
                               jsonReply(400, R"({"error":{"message":"USER_DISABLED"}})"));
    deployment.server.setReply("GET", "/auth/me", jsonReply(401, "{}"));
    // The token lasts 3600 seconds, which is 60 minutes; 61 minutes puts the clock one minute past
    // its end.
    clock.advance(std::chrono::minutes(61));

    EXPECT_THROW(syncWait(DioClient::instance().get(QStringLiteral("/auth/me"))), HttpFailure);
    // The request's failure can reach the test before the notice does, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->agSesiuneaAExpiratTeRugam());
    ASSERT_FALSE(resets.isEmpty());
    EXPECT_EQ(resets.last().at(0).toString(), "/login");
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    EXPECT_TRUE(ActiveProfileState::instance().profiles().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(pictures); }, 5000));

    // Later requests of the ended session ask the provider nothing more.
    const std::size_t renewals =
        deployment.server.requestsTo("POST", "/securetoken.googleapis.com/v1/token").size();
    EXPECT_THROW(syncWait(DioClient::instance().get(QStringLiteral("/auth/me"))), HttpFailure);
    // Compared with a count taken after the session ended, so the test doesn't fix how many
    // renewals the first request tried.
    EXPECT_EQ(deployment.server.requestsTo("POST", "/securetoken.googleapis.com/v1/token").size(),
              renewals);
    EXPECT_EQ(notices.size(), 1);
    deployment.signInRest("u1", "ana@zivazivu.test");
    EXPECT_FALSE(ProfileCache::read());
}

// A session kept in memory only (QR, Google, password) leaves nothing of its
// account on disk once the process ends it, also when the process was killed
// and only the next start finds the copies; a kept e-mail session keeps them
// for its next start.
TEST(MemoryOnlySession, LeavesNoCopiesOnDiskOnceTheProcessEnds) {
    // Stands for a new process: the service is dropped, the session restore is awaited, and then
    // the copies are swept. The sweep must come last, because whether a session was kept is known
    // once the restore has finished.
    const auto restart = [] {
        FirebaseAuthService::reset();
        syncWait(FirebaseAuthService::instance().restoreSession());
        sweepCopiesWithoutKeptSession();
    };
    // Both endings run on both kinds of session, so the kind alone decides the outcome. The flag
    // picks the way of signing in and is also the expected answer to whether the files still
    // exist.
    const struct {
        const char* name;
        bool kept;
        std::function<void()> end;
    } cases[] = {
        {"a QR session at the quit", false, removeMemoryOnlySessionCopies},
        {"a killed QR session at the next start", false, restart},
        {"an e-mail session at the quit", true, removeMemoryOnlySessionCopies},
        {"an e-mail session at the next start", true, restart},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so stored settings of one case don't reach the next.
        FakeDeployment deployment;
        if (c.kept)
            deployment.restoreSession("u1", "ana@zivazivu.test");
        else
            deployment.signInRest("u1", "ana@zivazivu.test");
        const QString pictures = leaveTracesOfTheAccount(deployment);
        // Taken before the ending runs, since a restart without a kept session leaves no current
        // account to resolve it for.
        const QString profile =
            AccountCacheDir::forCurrent(QString::fromLatin1(ProfileCache::kFolder)) +
            "/profile.json";
        ASSERT_FALSE(pictures.isEmpty()) << c.name;
        ASSERT_TRUE(QFileInfo::exists(profile)) << c.name;

        c.end();
        EXPECT_EQ(QFileInfo::exists(pictures + "/first.png"), c.kept) << c.name;
        EXPECT_EQ(QFileInfo::exists(profile), c.kept) << c.name;
        // The service outlives this pass of the loop, and a kept session is still signed in here.
        // It is signed out while its deployment still exists.
        syncWait(FirebaseAuthService::instance().signOut());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, ForcedSignOutTest,
    ::testing::Values(ForcedSignOut{"TheServersRefusal",
                                    [](FakeDeployment&) {
                                        syncWait(AuthService::instance().handleUnauthorized());
                                    }},
                      ForcedSignOut{"ARevokedSessionAtTheStart",
                                    [](FakeDeployment&) {
                                        SplashAuthGateState::Dependencies dependencies =
                                            SplashAuthGateState::defaultDependencies();
                                        // The default dependencies stay except for two: the token
                                        // refresh fails as for a disabled account, and loading the
                                        // account does nothing. The failing task is a coroutine,
                                        // so its error arrives where it is awaited, not at this
                                        // call.
                                        dependencies.refreshToken = [] {
                                            return failWith<void>(std::make_exception_ptr(AuthError(
                                                QStringLiteral("user-disabled"), QString())));
                                        };
                                        dependencies.loadAccount = [](const QString&) {};
                                        // A static call, so what it resets is not tied to one
                                        // gate; it comes before the gate is made and given its
                                        // report.
                                        SplashAuthGateState::resetFirstReport();
                                        SplashAuthGateState gate(dependencies);
                                        gate.report(AuthUser{QStringLiteral("u1"),
                                                             QStringLiteral("ana@zivazivu.test"),
                                                             {}});
                                        // The gate is a local object, so the lambda stays until
                                        // the uid is gone; returning sooner would destroy the gate
                                        // while it may still be ending the session.
                                        ASSERT_TRUE(QTest::qWaitFor([] {
                                            return !FirebaseAuthService::instance().currentUid();
                                        }));
                                    }},
                      ForcedSignOut{"TheMigrationOfAnOlderSignIn",
                                    [](FakeDeployment& deployment) {
                                        // The old entry has to be in the preferences before the
                                        // migration runs on them.
                                        deployment.preferences.setValue("refresh_token", "old");
                                        syncWait(runAuthMigration(deployment.preferences,
                                                                  &deployment.secureStore));
                                    }}),
    [](const ::testing::TestParamInfo<ForcedSignOut>& info) {
        return std::string(info.param.name);
    });

} // namespace
