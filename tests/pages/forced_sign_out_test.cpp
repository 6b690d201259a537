// Every way the application ends a session on its own leaves nothing of the
// account to whoever signs in next: not its people, nor the person the
// requests named, nor its profile copy, nor its first-page pictures.
#include "auth_migration.h"
#include "core/account_cache_dir.h"
#include "core/auth/auth_error.h"
#include "core/auth/firebase_auth_service.h"
#include "core/network/active_profile_source.h"
#include "pages/splash_auth_gate_state.h"
#include "state/active_profile_state.h"
#include "state/auth_service.h"
#include "state/profile_cache.h"

#include "pages/fake_tasks.h"
#include "support/fake_deployment.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

struct ForcedSignOut {
    const char* name;
    // Ends the session of "u1" without the user asking.
    std::function<void(FakeDeployment&)> run;
};

class ForcedSignOutTest : public ::testing::TestWithParam<ForcedSignOut> {};

QString picturesFolder() {
    return AccountCacheDir::forCurrent(QString::fromLatin1(AccountCacheDir::kDocumentPages));
}

TEST_P(ForcedSignOutTest, LeavesNothingOfTheAccount) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    Profile profile;
    profile.nume = QStringLiteral("Popescu");
    ProfileCache::save(profile);
    const QString pictures = picturesFolder();
    ASSERT_FALSE(pictures.isEmpty());
    QFile picture(pictures + "/first.png");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("png");
    picture.close();
    ASSERT_EQ(ActiveProfileSource::current(), 101);
    ASSERT_TRUE(ProfileCache::read());

    GetParam().run(deployment);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !FirebaseAuthService::instance().currentUid(); }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return ActiveProfileState::instance().profiles().empty(); }, 5000));
    EXPECT_FALSE(ActiveProfileState::instance().active());
    EXPECT_FALSE(ActiveProfileSource::current());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(pictures); }, 5000));

    deployment.signInRest("u1", "ana@zivazivu.test");
    EXPECT_FALSE(ProfileCache::read());
    EXPECT_TRUE(QDir(picturesFolder()).isEmpty());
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
                                        dependencies.refreshToken = [] {
                                            return failWith<void>(std::make_exception_ptr(AuthError(
                                                QStringLiteral("user-disabled"), QString())));
                                        };
                                        dependencies.loadAccount = [](const QString&) {};
                                        SplashAuthGateState::resetFirstReport();
                                        SplashAuthGateState gate(dependencies);
                                        gate.report(AuthUser{QStringLiteral("u1"),
                                                             QStringLiteral("ana@zivazivu.test"),
                                                             {}});
                                        ASSERT_TRUE(QTest::qWaitFor([] {
                                            return !FirebaseAuthService::instance().currentUid();
                                        }));
                                    }},
                      ForcedSignOut{"TheMigrationOfAnOlderSignIn",
                                    [](FakeDeployment& deployment) {
                                        deployment.preferences.setValue("refresh_token", "old");
                                        syncWait(runAuthMigration(deployment.preferences,
                                                                  &deployment.secureStore));
                                    }}),
    [](const ::testing::TestParamInfo<ForcedSignOut>& info) {
        return std::string(info.param.name);
    });

} // namespace
