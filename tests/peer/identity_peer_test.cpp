// The sign-in flows against the real identity emulator and the stand-in.
#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/url_launcher.h"
#include "l10n/t.h"
#include "pages/session_guard.h"
#include "services/device_login_api.h"
#include "state/app_notice.h"
#include "state/root_navigator.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "support/sync_wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::MemorySecureStore;
using zivazivu::testing::syncWait;

namespace {

// Builds a JWT with header alg "none": header and claims are encoded, joined by a dot, and the
// closing dot leaves the signature part empty. The uid claim decides which account the sign-in
// lands on, so it must be the uid of an existing account if that account is to be found again.
QString unsignedCustomToken(const QString& uid) {
    // JWT parts use the URL-safe base64 alphabet without "=" padding; ordinary base64 could put
    // "+", "/" or "=" into the token.
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Read once, so that iat and exp lie exactly 3600 seconds apart.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QByteArray claims =
        QStringLiteral(
            R"({"iss":"peer@demo-zivazivu.iam.gserviceaccount.com",)"
            R"("sub":"peer@demo-zivazivu.iam.gserviceaccount.com",)"
            R"("aud":"https://identitytoolkit.googleapis.com/google.identity.identitytoolkit.v1.IdentityToolkit",)"
            R"("uid":"%1","iat":%2,"exp":%3})")
            .arg(uid)
            .arg(now)
            .arg(now + 3600)
            .toUtf8();
    return QString::fromLatin1(part(R"({"alg":"none","typ":"JWT"})") + '.' + part(claims) + '.');
}

class IdentityPeerTest : public ::testing::Test {
protected:
    IdentityPeerTest() {
        DeploymentSettings::setInstance(DeploymentSettings::read(
            QProcessEnvironment::systemEnvironment(), DeploymentSettings::Fallback::StandIns));
        DioClient::reset();
        FirebaseAuthService::reset();
    }
    // The service is shared by the whole process; without this reset a signed-in account would
    // reach the next test.
    ~IdentityPeerTest() override { FirebaseAuthService::reset(); }

    // An account of its own, signed in through the REST password sign-in.
    QString signInFreshAccount() {
        // Id128 gives 32 hex digits without braces or hyphens; twelve of them keep the address new
        // on each run, since an address left over from an earlier run would already be registered.
        const QString email = QStringLiteral("peer-%1@zivazivu.test")
                                  .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
        const QString password = QStringLiteral("parola-peer-1");
        syncWait(auth.registerAccount(email, QStringLiteral("Petra"), {}, password));
        // Registering already leaves the account signed in. Signing out first makes the session
        // under test come from the password sign-in.
        syncWait(auth.signOut());
        syncWait(auth.signInWithPassword(email, password));
        return *auth.currentUid();
    }

    // The emulator's administrative call; "owner" is its bearer for them.
    void disableAccount(const QString& uid) {
        // The ASSERT macros below return from this helper alone and need it to be void; a failure
        // is recorded, but the calling test goes on.
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(DeploymentSettings::instance().identityToolkit.toString() +
                                     QStringLiteral("/v1/projects/demo-zivazivu/accounts:update")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer owner");
        QNetworkReply* reply = network.post(
            request, QStringLiteral(R"({"localId":"%1","disableUser":true})").arg(uid).toUtf8());
        // The reply arrives through the event loop, which qWaitFor keeps running for up to ten
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        ASSERT_EQ(reply->error(), QNetworkReply::NoError) << reply->readAll().toStdString();
        reply->deleteLater();
    }

    // Asks the app server who is calling, so the expected name proves that the request carried a
    // token the server accepted for that account. A refused request throws HttpFailure out of
    // syncWait.
    QString accountName() {
        const HttpResponse me = syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
        return QString::fromUtf8(me.body.at("name").as_string().c_str());
    }

    // Members are initialised in the order they are declared: both stores are replaced before the
    // sign-in service is first touched. Keep auth last.
    MemoryPreferencesStore& preferences = MemoryPreferencesStore::installFresh();
    MemorySecureStore& secureStore = MemorySecureStore::installFresh();
    FirebaseAuthService& auth = FirebaseAuthService::instance();
};

TEST_F(IdentityPeerTest, APasswordSignInCallsTheAppServerAsTheAccount) {
    syncWait(auth.signInWithPassword(QStringLiteral("demo@zivazivu.test"),
                                     QStringLiteral("demo-parola-1")));
    EXPECT_TRUE(auth.currentUid());
    EXPECT_EQ(accountName(), "Ana Popescu");
    try {
        syncWait(auth.signInWithPassword(QStringLiteral("demo2@zivazivu.test"),
                                         QStringLiteral("wrong")));
        FAIL();
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 400);
        // Only the start is compared, which leaves room for text after the code.
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("INVALID_PASSWORD")))
            << failure.message().toStdString();
    }
}

// The identity token lives an hour; the session outlives it by renewing it
// before it ends.
TEST_F(IdentityPeerTest, APasswordSignInIsRenewedAndKeepsWorkingPastTheHour) {
    // Starts at the present, so the manual time agrees with the times the emulator stamps into its
    // tokens.
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    syncWait(auth.signInWithPassword(QStringLiteral("demo@zivazivu.test"),
                                     QStringLiteral("demo-parola-1")));
    EXPECT_EQ(accountName(), "Ana Popescu");
    // With 55 of the token's 60 minutes gone, renewal is due although the token has not ended. The
    // next request renews it on the way, which is why renewalDue turns false after accountName.
    clock.advance(55min);
    EXPECT_TRUE(MacOsRestAuth::renewalDue());
    EXPECT_EQ(accountName(), "Ana Popescu");
    EXPECT_FALSE(MacOsRestAuth::renewalDue());
    for (int hour = 1; hour <= 3; ++hour) {
        // Each step is longer than a token's hour, so each round must renew again and no round can
        // live on the previous token.
        clock.advance(61min);
        EXPECT_EQ(accountName(), "Ana Popescu") << "hour " << hour;
        EXPECT_TRUE(MacOsRestAuth::hasToken());
    }
}

// The provider refuses to renew the session of a disabled account: the user
// is signed out once and sees the login page with the session-expired
// notice, whichever client asked.
TEST_F(IdentityPeerTest, ARefusedRenewalEndsOnTheLoginPageWithTheNotice) {
    ManualClock clock(QDateTime::currentDateTimeUtc());
    clock.install();
    const QString uid = signInFreshAccount();
    RootNavigator& navigator = RootNavigator::instance();
    SessionGuard guard;
    guard.setActive(true);
    // Both spies are in place before the account is disabled, so no signal of the ending session
    // can be missed.
    QSignalSpy resets(&navigator, &RootNavigator::resetRequested);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    disableAccount(uid);
    // Past the point where renewal is due, so the next request has to ask the provider, which now
    // refuses.
    clock.advance(56min);

    // Two requests at once: both are refused, the session ends once.
    QCoro::Task<HttpResponse> first = DioClient::instance().get(QStringLiteral("/auth/me"));
    // A QCoro task starts running when it is called, so both requests are under way before the
    // loop waits for the first.
    QCoro::Task<HttpResponse> second =
        DioClient::instance().get(QStringLiteral("/profiles/summary"));
    for (QCoro::Task<HttpResponse>* request : {&first, &second}) {
        try {
            syncWait(std::move(*request));
            ADD_FAILURE() << "a refused session was answered";
        } catch (const HttpFailure& failure) {
            EXPECT_EQ(failure.status(), 401);
        }
    }
    // The notice may come after the requests have failed, so the event loop runs until it is
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 5000));
    EXPECT_FALSE(auth.currentUid());
    EXPECT_FALSE(syncWait(auth.getAccessToken()));
    ASSERT_FALSE(resets.isEmpty());
    EXPECT_EQ(resets.last().at(0).toString(), "/login");
    // Exactly one notice, though two requests were refused; for the resets only the last route
    // counts.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->agSesiuneaAExpiratTeRugam());
}

TEST_F(IdentityPeerTest, ARegisteredAccountIsNamedRestoredAndRefreshed) {
    const QString email = QStringLiteral("peer-%1@zivazivu.test")
                              .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    // The spaces around the first name are there to be trimmed: " Tessa " and "Marvenu" become
    // "Tessa Marvenu".
    const AuthUser user =
        syncWait(auth.registerAccount(email, QStringLiteral(" Tessa "), QStringLiteral("Marvenu"),
                                      QStringLiteral("parola-peer-1")));
    EXPECT_EQ(user.displayName, "Tessa Marvenu");
    EXPECT_EQ(user.email, email);

    // Drops the signed-in user from memory without signing out, as a restart would. The stores
    // keep the session, and restoreSession has to bring the same uid back from them.
    FirebaseAuthService::reset();
    EXPECT_FALSE(auth.getCurrentUser());
    syncWait(auth.restoreSession());
    ASSERT_TRUE(auth.getCurrentUser());
    EXPECT_EQ(auth.getCurrentUser()->uid, user.uid);
    const std::optional<QString> before = syncWait(auth.getAccessToken());
    // The emulator stamps tokens to the second: a refresh within the same
    // second may hand back the same token, so refresh until one is new.
    std::optional<QString> refreshed;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            refreshed = syncWait(auth.getAccessToken(true));
            return refreshed && refreshed != before;
        },
        5000));
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(MacOsRestAuth::uidFromIdToken(refreshed), user.uid);
    const HttpResponse me = syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
    EXPECT_EQ(me.body.at("email").as_string(), email.toStdString());
    syncWait(auth.signOut());
    // Signing out must leave nothing in the secure store, or a later restore could find the old
    // session.
    EXPECT_TRUE(secureStore.entries().isEmpty());
}

TEST_F(IdentityPeerTest, AnApprovedDeviceLoginSignsInWithItsCustomToken) {
    syncWait(auth.signInWithPassword(QStringLiteral("demo@zivazivu.test"),
                                     QStringLiteral("demo-parola-1")));
    // The password sign-in serves only to learn the uid. Signing out afterwards means the session
    // at the end can come from the custom token alone.
    const QString uid = *auth.currentUid();
    syncWait(auth.signOut());

    const DeviceLoginStart start = syncWait(DeviceLoginApi::start());
    EXPECT_EQ(syncWait(DeviceLoginApi::poll(start.code, start.pollKey)).status, "pending");
    const QString body = QStringLiteral(R"({"token":"%1"})").arg(unsignedCustomToken(uid));
    syncWait(DioClient::instance().post("/_standin/device-login/" + start.code + "/approve",
                                        RawBody{body.toUtf8(), "application/json"}));
    const DeviceLoginPoll approved = syncWait(DeviceLoginApi::poll(start.code, start.pollKey));
    ASSERT_EQ(approved.status, "approved");
    syncWait(auth.signInWithCustomToken(*approved.token));
    EXPECT_EQ(auth.currentUid(), uid);
    EXPECT_EQ(accountName(), "Ana Popescu");
}

TEST_F(IdentityPeerTest, GoogleSignInThroughTheStandInsAuthorisationServer) {
    // Stands in for the user's browser. The opener holds it by reference, so it has to outlive the
    // sign-in.
    QNetworkAccessManager browser;
    UrlLauncher::setOpener([&](const QUrl& url) {
        browser.get(QNetworkRequest(url)); // follows the redirect to the loopback listener
        return true;
    });
    const QString token = syncWait(auth.signInWithGoogle(), 20s);
    // Removed before the browser goes out of scope, since the opener would otherwise keep a
    // dangling reference.
    UrlLauncher::setOpener(nullptr);
    EXPECT_EQ(MacOsRestAuth::token(), token);
    EXPECT_EQ(accountName(), "Ana Popescu");
}

} // namespace
