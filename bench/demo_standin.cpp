#include "demo_standin.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"

namespace zivazivu::bench {
namespace {

standin::StandinSettings settings() {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir = QStringLiteral(ZIVAZIVU_STANDIN_SEED_DIR);
    return settings;
}

// An unsigned token of the kind the identity emulator issues.
QString demoToken() {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part(R"({"alg":"none"})") + '.' +
                               part(R"({"user_id":"u-demo","email":"demo@zivazivu.test"})") + '.');
}

} // namespace

void signInDemo(const QUrl& appServer, const QUrl& aiServer) {
    DeploymentSettings deployment = DeploymentSettings::instance();
    deployment.appServer = appServer;
    deployment.aiServer = aiServer;
    DeploymentSettings::setInstance(deployment);
    DioClient::reset();
    MacOsRestAuth::store(3600, demoToken());
    ActiveProfileSource::set([] { return std::optional<qint64>(101); });
}

DemoStandin::DemoStandin()
    : m_standin(
          settings(), [](const QByteArray&) {}, [] { return QDateTime::currentDateTimeUtc(); }) {
    m_standin.start();
    signInDemo(m_standin.app().baseUrl(), m_standin.ai().baseUrl());
}

} // namespace zivazivu::bench
