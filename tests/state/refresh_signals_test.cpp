#include "state/active_profile_state.h"
#include "state/auth_service.h"
#include "state/mobile_refresh.h"

#include "core/auth/firebase_auth_service.h"
#include "core/network/active_profile_source.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

TEST(MobileRefresh, ABurstOfBumpsGivesOneNotification250MsAfterTheFirst) {
    ManualClock clock;
    clock.install();
    MobileRefresh& refresh = MobileRefresh::instance();
    QSignalSpy spy(&refresh, &MobileRefresh::refreshed);
    refresh.bump();
    clock.advance(200ms);
    refresh.bump(QStringLiteral("symptom"));
    clock.advance(49ms);
    EXPECT_EQ(spy.size(), 0);
    clock.advance(1ms);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_FALSE(refresh.isArmed());
    EXPECT_EQ(refresh.latestSymptom(), QVariant(QStringLiteral("symptom")));
    refresh.bump();
    clock.advance(250ms);
    EXPECT_EQ(spy.size(), 2);
}

TEST(ActiveProfileState, TheActivePersonIsWhatTheClientsSendAsTheProfile) {
    FakeDeployment deployment;
    ActiveProfileState& state = ActiveProfileState::instance();
    syncWait(state.clear());
    EXPECT_FALSE(ActiveProfileSource::current());
    PatientProfile ioana =
        PatientProfile::fromJson({{"id", 102}, {"display_name", "Ioana Popescu"}});
    state.add(ioana);
    syncWait(state.select(ioana));
    EXPECT_EQ(ActiveProfileSource::current(), 102);
    EXPECT_EQ(state.find(102)->displayName, "Ioana Popescu");
    syncWait(state.clear());
    EXPECT_FALSE(ActiveProfileSource::current());
}

TEST(AuthService, TheGuardStartedLastHoldsTheSlotUntilItGoes) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    auto first = std::make_unique<AuthGuard>();
    auto second = std::make_unique<AuthGuard>();
    first->start();
    second->start();
    QSignalSpy firstSpy(first.get(), &AuthGuard::sessionExpired);
    QSignalSpy secondSpy(second.get(), &AuthGuard::sessionExpired);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_EQ(firstSpy.size(), 0);
    EXPECT_EQ(secondSpy.size(), 1);
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());

    first.reset();
    EXPECT_TRUE(AuthService::instance().hasUnauthorizedHandler());
    second.reset();
    EXPECT_FALSE(AuthService::instance().hasUnauthorizedHandler());
    deployment.signInRest("u1", "ana@zivazivu.test");
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    const QStringList trail = deployment.preferences.value("auth_diag_events").toStringList();
    ASSERT_GE(trail.size(), 2);
    EXPECT_TRUE(
        trail[trail.size() - 2].contains("401 de la server < AuthService::handleUnauthorized"))
        << trail[trail.size() - 2].toStdString();
    EXPECT_TRUE(trail.last().contains("signOut < "));
}

// A forced sign-out leaves nothing of the account to whoever signs in next:
// not its people, nor the person every request named.
TEST(AuthService, AForcedSignOutForgetsTheAccountsPeople) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    const PatientProfile ana = PatientProfile::fromJson(
        {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
    ActiveProfileState::instance().setProfilesForTesting({ana}, ana);
    ASSERT_EQ(ActiveProfileSource::current(), 101);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    EXPECT_TRUE(ActiveProfileState::instance().profiles().empty());
    EXPECT_FALSE(ActiveProfileState::instance().active());
    EXPECT_FALSE(ActiveProfileSource::current());
}

TEST(AuthService, AGuardOffScreenDoesNothing) {
    FakeDeployment deployment;
    AuthGuard guard;
    guard.start();
    guard.setOnScreen(false);
    QSignalSpy spy(&guard, &AuthGuard::sessionExpired);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_EQ(spy.size(), 0);
}

} // namespace
