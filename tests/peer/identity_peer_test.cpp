// The sign-in flows against the real identity emulator and the stand-in.
#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/url_launcher.h"
#include "services/device_login_api.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "support/sync_wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::MemorySecureStore;
using zivazivu::testing::syncWait;

namespace {

QString unsignedCustomToken(const QString& uid) {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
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
        DeploymentSettings::setInstance(
            DeploymentSettings::read(QProcessEnvironment::systemEnvironment()));
        DioClient::reset();
        FirebaseAuthService::reset();
    }
    ~IdentityPeerTest() override { FirebaseAuthService::reset(); }

    QString accountName() {
        const HttpResponse me = syncWait(DioClient::instance().get(QStringLiteral("/auth/me")));
        return QString::fromUtf8(me.body.at("name").as_string().c_str());
    }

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
        EXPECT_TRUE(failure.message().startsWith(QStringLiteral("INVALID_PASSWORD")))
            << failure.message().toStdString();
    }
}

TEST_F(IdentityPeerTest, ARegisteredAccountIsNamedRestoredAndRefreshed) {
    const QString email = QStringLiteral("peer-%1@zivazivu.test")
                              .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const AuthUser user =
        syncWait(auth.registerAccount(email, QStringLiteral(" Tessa "), QStringLiteral("Marvenu"),
                                      QStringLiteral("parola-peer-1")));
    EXPECT_EQ(user.displayName, "Tessa Marvenu");
    EXPECT_EQ(user.email, email);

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
    EXPECT_TRUE(secureStore.entries().isEmpty());
}

TEST_F(IdentityPeerTest, AnApprovedDeviceLoginSignsInWithItsCustomToken) {
    syncWait(auth.signInWithPassword(QStringLiteral("demo@zivazivu.test"),
                                     QStringLiteral("demo-parola-1")));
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
    QNetworkAccessManager browser;
    UrlLauncher::setOpener([&](const QUrl& url) {
        browser.get(QNetworkRequest(url)); // follows the redirect to the loopback listener
        return true;
    });
    const QString token = syncWait(auth.signInWithGoogle(), 20s);
    UrlLauncher::setOpener(nullptr);
    EXPECT_EQ(MacOsRestAuth::token(), token);
    EXPECT_EQ(accountName(), "Ana Popescu");
}

} // namespace
