#include "services/standin_round_trip_fixture.h"

#include "core/auth/mac_os_rest_auth.h"
#include "core/network/active_profile_source.h"
#include "core/network/dio_client.h"

#include <QDir>

namespace zivazivu::testing {
namespace {

standin::StandinSettings standinSettings(QDate seedDay = {}) {
    standin::StandinSettings settings;
    settings.takeFreePorts();
    settings.seedDir = QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR"))
                           .filePath(QStringLiteral("tools/standin/seed"));
    settings.seedDay = seedDay;
    return settings;
}

QString demoToken(const char* email) {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    // Three parts joined by dots, as in a JWT. The last part, the signature, is empty, so the
    // token ends in a dot.
    return QString::fromLatin1(
        part(R"({"alg":"none"})") + '.' +
        part(QByteArray(R"({"user_id":"u-demo","email":")") + email + R"("})") + '.');
}

} // namespace

StandinRoundTrip::StandinRoundTrip()
    : StandinRoundTrip(standinSettings(), [] { return QDateTime::currentDateTimeUtc(); }) {}

// The seed takes the local date and the clock the UTC instant. Two hours ahead of UTC, 23:30 UTC
// on the 14th seeds the 15th.
StandinRoundTrip::StandinRoundTrip(const QDateTime& now)
    : StandinRoundTrip(standinSettings(now.toLocalTime().date()), [now] { return now.toUTC(); }) {}

StandinRoundTrip::StandinRoundTrip(const standin::StandinSettings& settings,
                                   standin::LiveSyncDocuments::Clock clock)
    : m_saved(DeploymentSettings::instance())
    , m_standin(
          settings, [](const QByteArray&) {}, std::move(clock)) {
    m_standin.start();
    DeploymentSettings deployment = m_saved;
    deployment.appServer = m_standin.app().baseUrl();
    deployment.aiServer = m_standin.ai().baseUrl();
    DeploymentSettings::setInstance(deployment);
    // Follows setInstance, so that a client set up for the former addresses is not used again.
    DioClient::reset();
    signInAs("demo@zivazivu.test");
    actAs(101);
}

StandinRoundTrip::~StandinRoundTrip() {
    ActiveProfileSource::set({});
    MacOsRestAuth::clear();
    // The servers are a member and go away after this body, by which time the addresses no longer
    // point to them.
    DeploymentSettings::setInstance(m_saved);
    DioClient::reset();
}

void StandinRoundTrip::signInAs(const char* email) {
    MacOsRestAuth::store(3600, demoToken(email));
}

void StandinRoundTrip::actAs(qint64 personId) {
    // The id is captured by value because the function outlives this call.
    ActiveProfileSource::set([personId] { return std::optional(personId); });
}

} // namespace zivazivu::testing
