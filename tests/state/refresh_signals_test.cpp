/*
 * Covers the signals that make the app load again or send the user out: the bundled refresh, the
 * active person named in requests, and the end of a session after a 401. The parts are single
 * objects for the whole process and reach each other through shared places: ActiveProfileState
 * sets what ActiveProfileSource reports, and a started AuthGuard takes the one handler slot of
 * AuthService. What one test leaves there is visible to the next, so the order of setup and
 * clearing matters.
 */
#include "state/active_profile_state.h"
#include "state/auth_service.h"
#include "state/mobile_refresh.h"
#include "state/root_navigator.h"

#include "core/auth/firebase_auth_service.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// The window is counted from the first bump and later ones do not extend it. With bumps at 0 and
// 200 ms nothing has come at 249 ms and the notification comes at 250 ms; a restarted timer would
// wait until 450 ms.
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
    // The value came with the second bump, so joining a window that is already open does not lose
    // it.
    EXPECT_EQ(refresh.latestSymptom(), QVariant(QStringLiteral("symptom")));
    // The window has closed, so this bump opens a new one with its own 250 ms.
    refresh.bump();
    clock.advance(250ms);
    EXPECT_EQ(spy.size(), 2);
}

TEST(ActiveProfileState, TheActivePersonIsWhatTheClientsSendAsTheProfile) {
    FakeDeployment deployment;
    ActiveProfileState& state = ActiveProfileState::instance();
    // The state is shared, so a person selected by an earlier test could still be active here.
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
    // There is one slot, and the later start takes it over: only the second guard reports the
    // expired session.
    second->start();
    QSignalSpy firstSpy(first.get(), &AuthGuard::sessionExpired);
    QSignalSpy secondSpy(second.get(), &AuthGuard::sessionExpired);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_EQ(firstSpy.size(), 0);
    EXPECT_EQ(secondSpy.size(), 1);
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());

    // The first guard lost the slot to the second, so its destruction must not empty it. Only when
    // the holder goes does the slot become free.
    first.reset();
    EXPECT_TRUE(AuthService::instance().hasUnauthorizedHandler());
    second.reset();
    EXPECT_FALSE(AuthService::instance().hasUnauthorizedHandler());
    deployment.signInRest("u1", "ana@zivazivu.test");
    // No guard is listening now, and the sign-out has to happen all the same.
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    const QStringList trail = deployment.preferences.value("auth_diag_events").toStringList();
    // The lines below read the last two entries, and a shorter trail would put the index out of
    // range. The reason, the 401, must stand just before the sign-out it caused.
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
    // Makes sure there is a person to forget; otherwise the checks at the end would pass without
    // proving anything.
    ASSERT_EQ(ActiveProfileSource::current(), 101);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    EXPECT_TRUE(ActiveProfileState::instance().profiles().empty());
    EXPECT_FALSE(ActiveProfileState::instance().active());
    EXPECT_FALSE(ActiveProfileSource::current());
}

// Each screen only shows its failure: the 401s that outlive the refresh, on
// any client and at once, end the session in one place, once.
TEST(AuthService, RefusedRequestsOfEveryClientSignOutOnce) {
    using zivazivu::testing::jsonReply;
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    RootNavigator::instance();
    AuthGuard guard;
    guard.start();
    QSignalSpy spy(&guard, &AuthGuard::sessionExpired);
    deployment.server.setReply("GET", "/profiles/", jsonReply(401, "{}"));
    deployment.server.setReply("GET", "/chat/sessions", jsonReply(401, "{}"));

    // All three are started before the first is awaited, two on one client and one on the other,
    // so that their refusals overlap.
    std::vector<QCoro::Task<HttpResponse>> requests;
    requests.push_back(DioClient::instance().get(QStringLiteral("/profiles/")));
    requests.push_back(DioClient::instance().get(QStringLiteral("/profiles/")));
    requests.push_back(DioClient::aiInstance().get(QStringLiteral("/chat/sessions")));
    for (QCoro::Task<HttpResponse>& request : requests)
        EXPECT_THROW(syncWait(std::move(request)), HttpFailure);
    // The requests do not hand the sign-out to their callers, so it may still be running when the
    // last one has failed; the event loop is run until the guard reports it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, 5000));
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
    EXPECT_EQ(spy.size(), 1);
}

TEST(AuthService, AGuardOffScreenDoesNothing) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    AuthGuard guard;
    guard.start();
    // Set after the start, so it is a registered guard that stays silent, not one that was never
    // called.
    guard.setOnScreen(false);
    QSignalSpy spy(&guard, &AuthGuard::sessionExpired);
    syncWait(AuthService::instance().handleUnauthorized());
    EXPECT_EQ(spy.size(), 0);
}

} // namespace
