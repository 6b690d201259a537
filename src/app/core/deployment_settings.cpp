#include "core/deployment_settings.h"

#include "core/url_launcher.h"

#include <QSettings>

#include <optional>

namespace zivazivu {
namespace {

constexpr const char* kFileVariable = "ZIVAZIVU_DEPLOYMENT_FILE";

std::optional<DeploymentSettings>& override() {
    static std::optional<DeploymentSettings> settings;
    return settings;
}

// One lookup: the environment, then the file's key of the same name.
class Source {
public:
    explicit Source(const QProcessEnvironment& environment)
        : m_environment(environment) {
        const QString file = environment.value(QLatin1String(kFileVariable));
        if (!file.isEmpty())
            m_file.emplace(file, QSettings::IniFormat);
    }

    QString text(const char* name, const QString& fallback) const {
        const QString key = QString::fromLatin1(name);
        if (m_environment.contains(key))
            return m_environment.value(key);
        if (m_file && m_file->contains(key))
            return m_file->value(key).toString();
        return fallback;
    }
    // A server's base address.
    QUrl url(const char* name, const QString& fallback) const {
        QUrl base(text(name, fallback));
        if (!UrlLauncher::isAllowedBase(base))
            throw DeploymentError(std::string(name) +
                                  " must be an https address, or http to this machine: " +
                                  base.toDisplayString(QUrl::RemoveUserInfo).toStdString());
        return base;
    }

private:
    const QProcessEnvironment& m_environment;
    std::optional<QSettings> m_file;
};

} // namespace

const DeploymentSettings& DeploymentSettings::instance() {
    if (!override())
        override() = read(QProcessEnvironment::systemEnvironment());
    return *override();
}

void DeploymentSettings::setInstance(DeploymentSettings settings) {
    override() = std::move(settings);
}

DeploymentSettings DeploymentSettings::read(const QProcessEnvironment& environment) {
    const Source source(environment);
    DeploymentSettings s;
    s.appServer = source.url("ZIVAZIVU_APP_SERVER_URL", QStringLiteral("http://127.0.0.1:8470"));
    s.aiServer = source.url("ZIVAZIVU_AI_SERVER_URL", QStringLiteral("http://127.0.0.1:8471"));
    s.platformServer =
        source.url("ZIVAZIVU_PLATFORM_SERVER_URL", QStringLiteral("http://127.0.0.1:8472"));
    s.platformClientId =
        source.text("ZIVAZIVU_PLATFORM_CLIENT_ID", QStringLiteral("client_Hq7Tz2LwN9cVb4Xe"));
    s.platformCanonical =
        source.text("ZIVAZIVU_PLATFORM_CANONICAL_URL", QStringLiteral("https://zivazivu.test"));
    s.atcSystem = source.text("ZIVAZIVU_ATC_SYSTEM", QStringLiteral("http://www.whocc.no/atc"));
    s.liveSync = source.url("ZIVAZIVU_LIVE_SYNC_URL", QStringLiteral("http://127.0.0.1:8473"));
    s.liveSyncProject = source.text("ZIVAZIVU_LIVE_SYNC_PROJECT", QStringLiteral("demo-zivazivu"));
    s.webSite = source.url("ZIVAZIVU_WEB_SITE_URL", QStringLiteral("http://127.0.0.1:8476"));
    s.mapsWeb = source.url("ZIVAZIVU_MAPS_URL", QStringLiteral("https://maps.apple.com"));
    const QString identity =
        source.text("ZIVAZIVU_IDENTITY_URL", QStringLiteral("http://127.0.0.1:9099"));
    s.identityToolkit = source.url("ZIVAZIVU_IDENTITY_TOOLKIT_URL",
                                   identity + QStringLiteral("/identitytoolkit.googleapis.com"));
    s.secureToken = source.url("ZIVAZIVU_SECURE_TOKEN_URL",
                               identity + QStringLiteral("/securetoken.googleapis.com"));
    s.webApiKey = source.text("ZIVAZIVU_WEB_API_KEY", QStringLiteral("standin-web-api-key"));
    s.googleAuthorize = source.url("ZIVAZIVU_GOOGLE_AUTHORIZE_URL",
                                   QStringLiteral("http://127.0.0.1:8477/o/oauth2/v2/auth"));
    s.googleToken =
        source.url("ZIVAZIVU_GOOGLE_TOKEN_URL", QStringLiteral("http://127.0.0.1:8477/token"));
    s.googleClientId = source.text("ZIVAZIVU_GOOGLE_CLIENT_ID",
                                   QStringLiteral("standin-desktop.apps.googleusercontent.com"));
    s.bundleIdentifier =
        source.text("ZIVAZIVU_BUNDLE_IDENTIFIER", QStringLiteral("com.zivazivu.tamsel"));
    return s;
}

QUrl joinUrl(const QUrl& base, const QString& path) {
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(u'/'))
        basePath.chop(1);
    QUrl joined = base;
    // Tolerant: a segment the caller percent-encoded stays one segment.
    joined.setPath(basePath + (path.startsWith(u'/') ? path : u'/' + path), QUrl::TolerantMode);
    return joined;
}

} // namespace zivazivu
