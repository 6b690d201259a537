/*
 * Swaps the application's shared settings, stores, client and sign-in service for ones that talk
 * to a single fake server, and prepares signed-in users on top of them. A test builds the object
 * first, then signs a user in, either with a REST token or by writing a saved session and having
 * the service restore it.
 */
#include "support/fake_deployment.h"

#include "core/auth/firebase_auth_service.h"
#include "core/auth/mac_os_rest_auth.h"
#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "support/sync_wait.h"

#include <boost/json/serialize.hpp>

namespace zivazivu::testing {
namespace {

DeploymentSettings pointedAt(const QUrl& base) {
    // Read from an empty environment, so variables set on the machine do not change where the
    // tests connect.
    DeploymentSettings settings =
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns);
    // Only the path of each address survives: "/v1" becomes the base followed by "/v1". The one
    // server can therefore tell the services apart by path alone.
    for (QUrl* url : {&settings.appServer, &settings.aiServer, &settings.webSite,
                      &settings.platformServer, &settings.liveSync, &settings.identityToolkit,
                      &settings.secureToken, &settings.googleAuthorize, &settings.googleToken})
        *url = QUrl(base.toString() + url->path());
    return settings;
}

QByteArray base64Url(const std::string& text) {
    return QByteArray::fromStdString(text).toBase64(QByteArray::Base64UrlEncoding |
                                                    QByteArray::OmitTrailingEquals);
}

} // namespace

FakeDeployment::FakeDeployment()
    : preferences(MemoryPreferencesStore::installFresh())
    , secureStore(MemorySecureStore::installFresh()) {
    // The server is a member and already exists here, so its address is known. The settings change
    // before the two resets, so that what is set up afterwards finds the new addresses.
    DeploymentSettings::setInstance(pointedAt(server.baseUrl()));
    DioClient::reset();
    FirebaseAuthService::reset();
}

FakeDeployment::~FakeDeployment() {
    // The service and the client go while the server member is still alive, since members are
    // destroyed after this body.
    FirebaseAuthService::reset();
    DioClient::reset();
    DeploymentSettings::setInstance(
        DeploymentSettings::read(QProcessEnvironment(), DeploymentSettings::Fallback::StandIns));
}

QString FakeDeployment::idToken(const QString& uid, const QString& email, const QString& name) {
    // The token is header, payload and an empty signature, hence the dot at its end. The uid
    // stands under both "user_id" and "sub", and an empty name is left out altogether.
    boost::json::object payload{
        {"user_id", uid.toStdString()}, {"sub", uid.toStdString()}, {"email", email.toStdString()}};
    if (!name.isEmpty())
        payload["name"] = name.toStdString();
    return QString::fromLatin1(base64Url(R"({"alg":"none","typ":"JWT"})") + '.' +
                               base64Url(boost::json::serialize(payload)) + '.');
}

void FakeDeployment::signInRest(const QString& uid, const QString& email) {
    MacOsRestAuth::store(3600, idToken(uid, email));
}

void FakeDeployment::restoreSession(const QString& uid, const QString& email,
                                    const QString& refreshToken) {
    // The expiry is one hour after the shared clock's time, not the system's, so it stays ahead
    // under a manual clock too.
    const boost::json::object session{
        {"uid", uid.toStdString()},
        {"email", email.toStdString()},
        {"display_name", ""},
        {"id_token", idToken(uid, email).toStdString()},
        {"refresh_token", refreshToken.toStdString()},
        {"expires_at",
         Clock::instance().now().toUTC().addSecs(3600).toString(Qt::ISODateWithMs).toStdString()},
    };
    // The write is waited out first, because the restore below reads this entry.
    syncWait(secureStore.write(QStringLiteral("firebase_auth_session"),
                               QString::fromStdString(boost::json::serialize(session))));
    syncWait(FirebaseAuthService::instance().restoreSession());
}

} // namespace zivazivu::testing
