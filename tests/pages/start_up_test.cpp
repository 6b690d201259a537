/*
 * Checks without a window the parts that work around the application's start: the one-time sign-in
 * migration, the system appearance, the privacy page's address, the route table, the redaction of
 * log lines and the time limit on a task. The tests are independent of each other, but several
 * reach process-wide state, such as the deployment settings and the appearance's messenger, and
 * put it back at their end. FakeDeployment supplies the preferences, the secure store and a
 * signed-in user, while syncWait runs a coroutine to its end inside a plain test. Time comes from
 * a manual clock where a limit is measured.
 */
#include "auth_migration.h"
#include "core/auth/firebase_auth_service.h"
#include "core/auth/redact.h"
#include "core/deployment_settings.h"
#include "core/method_channel.h"
#include "core/native_appearance.h"
#include "core/privacy_policy.h"
#include "core/with_timeout.h"
#include "pages/route_table.h"

#include "pages/fake_tasks.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

// With no old key present, the migration must leave the session alone: u1 is still signed in
// afterwards, and the flag is the only thing written.
TEST(AuthMigration, AFreshInstallationOnlySetsTheFlag) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "demo@zivazivu.test");
    deployment.preferences.setValue("preferred_language", "ro");
    syncWait(runAuthMigration(deployment.preferences, &deployment.secureStore));
    EXPECT_EQ(deployment.preferences.value(kAuthMigrationFlag), true);
    EXPECT_EQ(deployment.preferences.value("preferred_language"), "ro");
    EXPECT_EQ(FirebaseAuthService::instance().currentUid(), "u1");
}

TEST(AuthMigration, RemovesTheLegacyKeysOnceAndSignsOut) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "demo@zivazivu.test");
    deployment.preferences.setValue("KC_token", "old");
    deployment.preferences.setValue("access_token_backup", "old");
    deployment.preferences.setValue("theme", "dark");
    // The same key lies in the preferences and in the secure store, since the migration has to
    // clear both.
    syncWait(deployment.secureStore.write("KC_token", "old"));
    syncWait(runAuthMigration(deployment.preferences, &deployment.secureStore));
    EXPECT_FALSE(deployment.preferences.contains("KC_token"));
    EXPECT_FALSE(deployment.preferences.contains("access_token_backup"));
    EXPECT_TRUE(deployment.preferences.contains("theme"));
    EXPECT_FALSE(deployment.secureStore.entries().contains("KC_token"));
    EXPECT_EQ(FirebaseAuthService::instance().currentUid(), std::nullopt);
    EXPECT_EQ(deployment.preferences.value(kAuthMigrationFlag), true);

    // The first run signed the user out, so a new session is needed to show that the second run
    // leaves it. The flag is set by now, which is why realm_x and u1 both stay.
    deployment.signInRest("u1", "demo@zivazivu.test");
    deployment.preferences.setValue("realm_x", "new");
    syncWait(runAuthMigration(deployment.preferences, &deployment.secureStore));
    EXPECT_TRUE(deployment.preferences.contains("realm_x"));
    EXPECT_EQ(FirebaseAuthService::instance().currentUid(), "u1");
}

// The key store refusing the sign-out's delete no longer stops the sign-out:
// the migration is done, and the next start deletes the kept session.
TEST(AuthMigration, AFailedSignOutLeavesTheSessionToBeDeletedAtTheNextStart) {
    FakeDeployment deployment;
    deployment.preferences.setValue("refresh_token", "old");
    // Only the secure store refuses; the preferences still work, so the old key goes, the flag is
    // set and the pending delete can be noted there.
    deployment.secureStore.failWith("locked");
    syncWait(runAuthMigration(deployment.preferences, &deployment.secureStore));
    EXPECT_FALSE(deployment.preferences.contains("refresh_token"));
    EXPECT_EQ(deployment.preferences.value(kAuthMigrationFlag), true);
    EXPECT_EQ(deployment.preferences.value("firebase_auth_session_delete_pending"), true);
}

// The mode is remembered when it is sent, not when it is accepted: the first "light" is answered
// with an error, yet the second is not sent again. Four calls thus give two messages.
TEST(NativeAppearance, SendsEachModeChangeOnceAndSurvivesAFailure) {
    MethodMessenger messenger;
    QStringList sent;
    bool refuse = true;
    MethodChannel(kNativeChannel, messenger)
        .setMethodCallHandler([&](const MethodCall& call, const MethodResult::Reply& reply) {
            sent.append(call.method + u'=' + call.arguments.toString());
            reply(refuse ? MethodResult::error("E", "no window") : MethodResult::success());
        });
    // The remembered mode is static; without the reset, a "light" left from earlier in the process
    // would swallow the first message.
    NativeAppearance::reset();
    NativeAppearance::install(&messenger);
    NativeAppearance::sync("light");
    NativeAppearance::sync("light");
    refuse = false;
    NativeAppearance::sync("dark");
    NativeAppearance::sync("dark");
    // The messenger is local to this test, so the static pointer to it has to go before it does.
    NativeAppearance::install(nullptr);
    EXPECT_EQ(sent, (QStringList{"setAppearance=light", "setAppearance=dark"}));
}

TEST(PrivacyPolicy, EachLanguageHasItsPageAndTheOthersTheEnglishOne) {
    DeploymentSettings settings =
        DeploymentSettings::read({}, DeploymentSettings::Fallback::StandIns);
    // The trailing slash is deliberate: joined with "/de/datenschutz" the address must still have
    // a single slash after the host.
    settings.webSite = QUrl("https://zivazivu.example/");
    DeploymentSettings::setInstance(settings);
    // "mo" shares the Romanian page, which has no language prefix; "cs" and the unknown "xx" fall
    // back to the English one.
    const std::pair<const char*, const char*> cases[] = {
        {"ro", "/confidentialitate"}, {"de", "/de/datenschutz"}, {"cs", "/en/privacy"},
        {"mo", "/confidentialitate"}, {"tr", "/tr/gizlilik"},    {"zh", "/zh/privacy"},
        {"xx", "/en/privacy"},
    };
    for (const auto& [language, path] : cases)
        EXPECT_EQ(privacyPolicyUri(language),
                  QUrl(QStringLiteral("https://zivazivu.example") + path))
            << language;
    // The settings are one instance for the process. A failed EXPECT does not leave the test, so
    // this line is reached even then.
    DeploymentSettings::setInstance(
        DeploymentSettings::read({}, DeploymentSettings::Fallback::StandIns));
}

TEST(RouteTable, HasItsThirtyThreeRoutesWithTheirShellPages) {
    EXPECT_EQ(RouteTable::routes().size(), 33);
    // removeDuplicates() returns how many entries it took out, so zero means that no route is
    // listed twice.
    EXPECT_EQ(RouteTable::routes().removeDuplicates(), 0);
    EXPECT_EQ(RouteTable::shellRouteOf("/question"), "/chat");
    EXPECT_EQ(RouteTable::shellRouteOf("/mood-history"), "/mindfulness");
    EXPECT_EQ(RouteTable::shellRouteOf("/personal-info"), "/profile");
    EXPECT_EQ(RouteTable::shellRouteOf("/activity-sleep"), "/activity");
    EXPECT_EQ(RouteTable::screenOf("/home"), RouteTable::Screen::Home);
    EXPECT_EQ(RouteTable::screenOf("/nowhere"), RouteTable::Screen::Unknown);
    EXPECT_FALSE(RouteTable::isGuarded("/login"));
    EXPECT_FALSE(RouteTable::isGuarded("/register"));
    EXPECT_TRUE(RouteTable::isGuarded("/family"));
    EXPECT_TRUE(RouteTable::isGuarded("/documents"));
}

TEST(Redaction, KeepsTokensKeysAndBearerHeadersOut) {
    // Only the secret value is replaced; the parameter's name and the harmless x=1 stay readable
    // in the log.
    EXPECT_EQ(withoutSecrets("POST http://h/v1/accounts:signInWithPassword?key=AIza123&x=1"),
              "POST http://h/v1/accounts:signInWithPassword?key=…&x=1");
    EXPECT_EQ(withoutSecrets("GET /auth/device-login/AB?k=pk-1 failed"),
              "GET /auth/device-login/…?k=… failed");
    EXPECT_EQ(withoutSecrets("✅ app GET /auth/device-login/K7QM2ZXP → 200"),
              "✅ app GET /auth/device-login/… → 200");
    // The same path without a code after it stays as it is; only the segment that follows
    // device-login is a secret.
    EXPECT_EQ(withoutSecrets("POST /auth/device-login → 200"), "POST /auth/device-login → 200");
    EXPECT_EQ(withoutSecrets("❌ DioClient GET /profiles/invites/ZK4-81Q → 404"),
              "❌ DioClient GET /profiles/invites/… → 404");
    // Here 7 is a profile's number before "invite", not a code after "invites/", so nothing is
    // cut.
    EXPECT_EQ(withoutSecrets("POST /profiles/7/invite → 201"), "POST /profiles/7/invite → 201");
    EXPECT_EQ(withoutSecrets("Authorization: Bearer abc.def"), "Authorization: Bearer …");
    // A token is also known by its own form, three parts joined by dots, with no "Bearer" before
    // it.
    EXPECT_EQ(withoutSecrets("token eyJhbGciOiJub25lIn0.eyJzdWIiOiJ1MSJ9.sig end"), "token … end");
    EXPECT_EQ(withoutSecrets("pornire: refresh picat (network)"),
              "pornire: refresh picat (network)");
}

TEST(WithTimeout, GivesTheAnswerOrFailsAfterTheLimit) {
    ManualClock clock;
    clock.install();
    EXPECT_EQ(syncWait(withTimeout(answer(5), 8s)), 5);
    // A failure of the task itself comes through with its own type and is not turned into a
    // TimeoutError.
    EXPECT_THROW(
        syncWait(withTimeout(failWith<int>(std::make_exception_ptr(std::runtime_error("x"))), 8s)),
        std::runtime_error);
    bool timedOut = false;
    // The flag is a parameter and not a capture: a coroutine lambda's captures live in the lambda
    // object, while its parameters are kept in the coroutine's frame.
    auto waiting = [](bool& flag) -> QCoro::Task<void> {
        try {
            co_await withTimeout(hang<int>(), 8s);
        } catch (const TimeoutError&) {
            flag = true;
        }
    };
    auto task = waiting(timedOut);
    // 7999 ms and then 1 ms make exactly the 8 s limit: nothing may happen a millisecond early,
    // and the failure is due on the limit itself.
    clock.advance(7999ms);
    EXPECT_FALSE(timedOut);
    clock.advance(1ms);
    EXPECT_TRUE(timedOut);
}

} // namespace
