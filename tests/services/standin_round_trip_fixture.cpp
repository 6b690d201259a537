#include "services/standin_round_trip_fixture.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"

#include <QDir>

namespace zivazivu::testing {
namespace {

standin::StandinSettings standinSettings() {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir = QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR"))
                           .filePath(QStringLiteral("tools/standin/seed"));
    return settings;
}

QString demoToken(const char* email) {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(
        part(R"({"alg":"none"})") + '.' +
        part(QByteArray(R"({"user_id":"u-demo","email":")") + email + R"("})") + '.');
}

} // namespace

StandinRoundTrip::StandinRoundTrip()
    : m_saved(DeploymentSettings::instance())
    , m_standin(
          standinSettings(), [](const QByteArray&) {},
          [] { return QDateTime::currentDateTimeUtc(); }) {
    m_standin.start();
    DeploymentSettings settings = m_saved;
    settings.appServer = m_standin.app().baseUrl();
    settings.aiServer = m_standin.ai().baseUrl();
    DeploymentSettings::setInstance(settings);
    DioClient::reset();
    signInAs("demo@zivazivu.test");
    actAs(101);
}

StandinRoundTrip::~StandinRoundTrip() {
    ActiveProfileSource::set({});
    MacOsRestAuth::clear();
    DeploymentSettings::setInstance(m_saved);
    DioClient::reset();
}

void StandinRoundTrip::signInAs(const char* email) {
    MacOsRestAuth::store(3600, demoToken(email));
}

void StandinRoundTrip::actAs(qint64 personId) {
    ActiveProfileSource::set([personId] { return std::optional(personId); });
}

} // namespace zivazivu::testing
